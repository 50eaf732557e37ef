#ifndef XMESSAGEBROADCASTER_H
#define XMESSAGEBROADCASTER_H

#include <list>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "XMessageHandler.h"
#include "XSingleThreadedMutexedObject.h"

// Sends messages to subscribed handlers, in the order they subscribed.
// Subscriptions are weak on both sides: the broadcaster keeps neither the
// handler nor the connection alive. A subscriber keeps the connection that
// Connect returns for as long as it wants messages; dropping it ends the
// subscription, and the next broadcast forgets the entry.
class XMessageBroadcaster
{
public:
    // The subscription object a subscriber keeps. It passes messages on to its
    // handler while the handler lives and does nothing once it has died.
    class XConnection : public XMessageHandler
    {
    public:
        explicit XConnection(const boost::weak_ptr<const XMessageHandler>& target);

        void HandleMessage(const boost::shared_ptr<XMessage>& message) const override;

    private:
        boost::weak_ptr<const XMessageHandler> target;
    };

    XMessageBroadcaster();
    virtual ~XMessageBroadcaster();

    boost::shared_ptr<XConnection> Connect(const boost::weak_ptr<const XMessageHandler>& handler);

    // Delivers the message to every live connection; an exception of a handler
    // ends the broadcast at once.
    void Broadcast(const boost::shared_ptr<XMessage>& message);

private:
    typedef std::list<boost::weak_ptr<const XMessageHandler>> HandlerList;

    XSingleThreadedMutexedObject<HandlerList> handlers;
};

#endif
