/*
 * Builds located descriptions: the subclass's basic text followed by a stored location, whose
 * presence alone decides HasSourceLocation.
 */
#include "XExceptionWithFileAndLine.h"

#include "XStringUtilities.h"

XExceptionWithFileAndLine::~XExceptionWithFileAndLine()
{
}

std::string XExceptionWithFileAndLine::GetDescription() const
{
    return GetBasicDescription() + location;
}

bool XExceptionWithFileAndLine::HasSourceLocation() const
{
    return !location.empty();
}

void XExceptionWithFileAndLine::SetFileAndLine(const std::string& newLocation)
{
    location = newLocation;
}

std::string MakeFileAndLine(const char* file, int line)
{
    return " File: " + LeafOfPath(file) + " Line: " + IntToString(line);
}
