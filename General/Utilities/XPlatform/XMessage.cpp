/*
 * Out-of-line virtual destructor, so deleting a derived message through XMessage is defined.
 */
#include "XMessage.h"

XMessage::~XMessage()
{
}
