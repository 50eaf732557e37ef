#ifndef XBOOSTASSERTIONEXCEPTION_H
#define XBOOSTASSERTIONEXCEPTION_H

#include "XException.h"

// A failed check inside the boost library, reported through the program's own
// assertion handler. Always an internal fault.
class XBoostAssertionException : public XException
{
public:
    explicit XBoostAssertionException(const std::string& text);

    std::string GetDescription() const override;
    bool HasSourceLocation() const override;
    boost::shared_ptr<XException> Clone() const override;

private:
    std::string text;
};

#endif
