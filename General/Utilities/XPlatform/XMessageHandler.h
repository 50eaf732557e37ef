/*
 * Declares the handler interface; messages pass as shared pointers, so a forward declaration
 * suffices.
 */
#ifndef XMESSAGEHANDLER_H
#define XMESSAGEHANDLER_H

#include <boost/shared_ptr.hpp>

class XMessage;

// Receives broadcast messages.
class XMessageHandler
{
public:
    virtual ~XMessageHandler();

    virtual void HandleMessage(const boost::shared_ptr<XMessage>& message) const = 0;
};

#endif
