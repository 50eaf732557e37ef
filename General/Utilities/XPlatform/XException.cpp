/*
 * Base exception defaults: an empty virtual destructor and no source location.
 */
#include "XException.h"

XException::~XException()
{
}

bool XException::HasSourceLocation() const
{
    return false;
}
