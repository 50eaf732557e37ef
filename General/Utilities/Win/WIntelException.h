#ifndef WINTELEXCEPTION_H
#define WINTELEXCEPTION_H

#include <string>

#include "XExceptionWithFileAndLine.h"

// A status other than success from a performance-primitives call (warnings included), or one of the program's
// own codes for processor detection. Its description is the status's text from the class's table.
class WIntelException : public XExceptionWithFileAndLine
{
public:
    // The program's own code: the processor probe could not tell which packing the processor needs.
    enum
    {
        AmbiguousProcessorDetection = 10001
    };

    explicit WIntelException(long status);

    long GetStatus() const;
    std::string GetBasicDescription() const override;
    boost::shared_ptr<XException> Clone() const override;

    // The table's text for a status; the default text for a status without its own.
    static std::string MessageForStatus(long status);

private:
    long status;
};

// Returns when the status is 0 (success); throws WIntelException with the status, located here, otherwise.
void CheckIntelStatus(long status);

#endif
