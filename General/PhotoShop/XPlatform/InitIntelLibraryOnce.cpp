#include "InitIntelLibraryOnce.h"

#include "PellucinIpp.h"

void InitIntelLibraryOnce()
{
    static bool initialised = false;
    if (initialised)
        return;
    // Set first: the dispatch choice is tried once, whatever it answers. Its status only
    // says which code path was taken, and every path computes the same results.
    initialised = true;
    ippStaticInit();
}
