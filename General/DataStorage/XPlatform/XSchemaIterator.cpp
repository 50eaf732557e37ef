/*
 * Out-of-line virtual destructor of the abstract iterator interface; it does nothing.
 */
#include "XSchemaIterator.h"

XSchemaIterator::~XSchemaIterator()
{
}
