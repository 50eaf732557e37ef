/*
 * Declares a located exception whose basic description is its stored message; clones keep both the
 * message and any location.
 */
#ifndef XEXCEPTIONWITHSTRING_H
#define XEXCEPTIONWITHSTRING_H

#include "XExceptionWithFileAndLine.h"

// A failure described by a ready-made message.
class XExceptionWithString : public XExceptionWithFileAndLine
{
public:
    explicit XExceptionWithString(const std::string& message);

    std::string GetBasicDescription() const override;
    boost::shared_ptr<XException> Clone() const override;

private:
    std::string message;
};

#endif
