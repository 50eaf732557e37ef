#ifndef XASSERTIONFAILEDEXCEPTION_H
#define XASSERTIONFAILEDEXCEPTION_H

#include "XExceptionWithFileAndLine.h"

// A failed check of the program's own assumptions (see XAssert.h).
class XAssertionFailedException : public XExceptionWithFileAndLine
{
public:
    std::string GetBasicDescription() const override;
    boost::shared_ptr<XException> Clone() const override;
};

#endif
