#ifndef XEXCEPTIONHOLDER_H
#define XEXCEPTIONHOLDER_H

#include "XException.h"

// Carries an exception out of a place it must not leave by throwing (a dialog
// procedure called from the Windows message loop): the catch clause Holds a
// clone, and the code that ran the dialog calls RethrowIfHeld afterwards.
//
// The holder is itself an exception that answers for the one it holds, so a
// rethrown holder is treated like the original. Copies and assignments clone
// the held exception; holders never share it.
class XExceptionHolder : public XException
{
public:
    XExceptionHolder();
    XExceptionHolder(const XExceptionHolder& other);
    XExceptionHolder& operator=(const XExceptionHolder& other);

    void Hold(const XException& exception);
    bool IsHeld() const;

    // Fails an assertion when nothing is held.
    const XException& GetHeld() const;

    // Throws a copy of this holder when it holds something.
    void RethrowIfHeld() const;

    // The held exception's description; empty when nothing is held.
    std::string GetDescription() const override;
    // The held exception's answer; false when nothing is held.
    bool HasSourceLocation() const override;
    boost::shared_ptr<XException> Clone() const override;

private:
    boost::shared_ptr<XException> held;
};

#endif
