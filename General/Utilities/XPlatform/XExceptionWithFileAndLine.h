#ifndef XEXCEPTIONWITHFILEANDLINE_H
#define XEXCEPTIONWITHFILEANDLINE_H

#include <string>

#include "XException.h"

// An exception that may carry the source location it was thrown from. The
// location is appended to the basic description; an empty location means the
// failure is the user's (shown in a message box), a non-empty one marks an
// internal fault.
class XExceptionWithFileAndLine : public XException
{
public:
    ~XExceptionWithFileAndLine() override;

    std::string GetDescription() const override;
    bool HasSourceLocation() const override;

    // The description without the location.
    virtual std::string GetBasicDescription() const = 0;

    void SetFileAndLine(const std::string& newLocation);

private:
    std::string location;
};

// " File: <leaf of file> Line: <line>", the location text of every exception
// thrown from a known place in the source.
std::string MakeFileAndLine(const char* file, int line);

// Throws a copy of the prototype (its class and added field preserved) that
// carries the given location.
template <class Exception>
[[noreturn]] void ThrowWithFileAndLine(const Exception& prototype, const std::string& location)
{
    Exception located(prototype);
    located.SetFileAndLine(location);
    throw located; // NOLINT(misc-throw-by-value-catch-by-reference): a located copy, thrown by value
}

// Throws the prototype with the location of the throwing statement.
#define XTHROW_WITH_FILE_AND_LINE(prototype) ThrowWithFileAndLine((prototype), MakeFileAndLine(__FILE__, __LINE__))

#endif
