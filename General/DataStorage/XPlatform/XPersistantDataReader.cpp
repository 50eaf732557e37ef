/*
 * Out-of-line virtual destructor of the abstract reader interface; it does nothing.
 */
#include "XPersistantDataReader.h"

XPersistantDataReader::~XPersistantDataReader()
{
}
