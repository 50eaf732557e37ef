#include "XDataHolder.h"

XDataHolder::~XDataHolder()
{
}

bool XDataHolder::HasKeys(int first, int last) const
{
    // Counted in 64 bits so that a last key of INT_MAX still ends the loop.
    for (long long key = first; key <= last; ++key)
        if (!HasKey(static_cast<int>(key)))
            return false;
    return true;
}
