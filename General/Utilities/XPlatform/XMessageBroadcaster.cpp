/*
 * Keeps a list of weak connection pointers behind a single-threaded mutexed accessor. Connect
 * appends a new connection and returns the only strong reference to it. Broadcast walks the list
 * in order and delivers to each live connection, which forwards to its handler if that handler
 * still lives. Entries whose connection has gone are erased.
 */
#include "XMessageBroadcaster.h"

XMessageBroadcaster::XConnection::XConnection(const boost::weak_ptr<const XMessageHandler>& target) : target(target)
{
}

void XMessageBroadcaster::XConnection::HandleMessage(const boost::shared_ptr<XMessage>& message) const
{
    // A handler that died before its connection simply receives nothing.
    const boost::shared_ptr<const XMessageHandler> liveTarget = target.lock();
    if (liveTarget)
        liveTarget->HandleMessage(message);
}

XMessageBroadcaster::XMessageBroadcaster() : handlers(boost::shared_ptr<HandlerList>(new HandlerList()))
{
}

XMessageBroadcaster::~XMessageBroadcaster()
{
}

boost::shared_ptr<XMessageBroadcaster::XConnection> XMessageBroadcaster::Connect(
    const boost::weak_ptr<const XMessageHandler>& handler)
{
    boost::shared_ptr<XConnection> connection(new XConnection(handler));
    XSingleThreadedMutexedObject<HandlerList>::XAccessor(&handlers)->push_back(connection);
    return connection;
}

void XMessageBroadcaster::Broadcast(const boost::shared_ptr<XMessage>& message)
{
    HandlerList& list = *XSingleThreadedMutexedObject<HandlerList>::XAccessor(&handlers);
    HandlerList::iterator entry = list.begin();
    while (entry != list.end())
    {
        // The next entry is taken first so that erasing this one is safe.
        HandlerList::iterator next = entry;
        ++next;
        // Locking the weak entry keeps the connection alive for the call, even if its subscriber
        // drops it meanwhile.
        const boost::shared_ptr<const XMessageHandler> connection = entry->lock();
        if (connection)
            connection->HandleMessage(message);
        else
            list.erase(entry);
        entry = next;
    }
}
