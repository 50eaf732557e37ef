/*
 * Out-of-line virtual destructor of the abstract schema interface; it does nothing.
 */
#include "XDataHolderSchema.h"

XDataHolderSchema::~XDataHolderSchema()
{
}
