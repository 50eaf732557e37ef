#ifndef WREGISTRYEXCEPTION_H
#define WREGISTRYEXCEPTION_H

#include "XExceptionWithFileAndLine.h"

// A failure of the Windows registry storage: the code selects the text of the
// class's message table.
class WRegistryException : public XExceptionWithFileAndLine
{
public:
    enum
    {
        kStorageError = 0,
        kKeyDoesNotExist = 1,
        kValueNotFound = 2,
        kReadError = 3,
        kWriteError = 4,
        kKeyNotDeleted = 5,
        kKeyNotCreated = 6
    };

    explicit WRegistryException(long code);

    long GetCode() const;

    std::string GetBasicDescription() const override;
    boost::shared_ptr<XException> Clone() const override;

private:
    long code;
};

#endif
