/*
 * Out-of-line virtual destructor of the parameter base class; it does nothing.
 */
#include "XSelfDescriber.h"

XSelfDescriber::~XSelfDescriber()
{
}
