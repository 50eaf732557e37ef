#ifndef XEXCEPTION_H
#define XEXCEPTION_H

#include <string>

#include <boost/shared_ptr.hpp>

// Root of every failure the program raises. Exceptions are thrown by value and
// caught by reference; Clone makes the heap copy that outlives a catch clause
// (a dialog procedure keeps one until its dialog has closed).
//
// An exception that carries a source location is an internal fault (the caller
// offers a bug report); one without is shown to the user in a sentence.
class XException
{
public:
    virtual ~XException();

    // The text shown to the user: a lower-case clause for user-facing failures.
    virtual std::string GetDescription() const = 0;

    virtual bool HasSourceLocation() const;

    // A heap copy of the most derived object, field for field.
    virtual boost::shared_ptr<XException> Clone() const = 0;
};

#endif
