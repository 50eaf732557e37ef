#ifndef XDATAHOLDEREXCEPTION_H
#define XDATAHOLDEREXCEPTION_H

#include "XExceptionWithFileAndLine.h"

// A failure of the data holders: the code selects the text of the class's
// message table.
class XDataHolderException : public XExceptionWithFileAndLine
{
public:
    enum
    {
        kStorageError = 0,
        kNoSuchKey = 1,
        kTypeMismatch = 2,
        kUnsupportedType = 3
    };

    explicit XDataHolderException(long code);

    long GetCode() const;

    std::string GetBasicDescription() const override;
    boost::shared_ptr<XException> Clone() const override;

private:
    long code;
};

#endif
