/*
 * Defines the virtual destructor out of line, so deleting a worker through a base pointer runs the
 * derived destructor.
 */
#include "XPSInputImageLockBase.h"

XPSInputImageLockBase::~XPSInputImageLockBase()
{
}
