/*
 * Defines the out-of-line virtual destructor of the abstract byte source.
 */
#include "XDataReader.h"

XDataReader::~XDataReader()
{
}
