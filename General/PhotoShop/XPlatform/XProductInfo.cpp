/*
 * Gives the abstract product-information interface its out-of-line virtual destructor.
 */
#include "XProductInfo.h"

XProductInfo::~XProductInfo()
{
}
