/*
 * Out-of-line virtual destructor for the handler interface.
 */
#include "XMessageHandler.h"

XMessageHandler::~XMessageHandler()
{
}
