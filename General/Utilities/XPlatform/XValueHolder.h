#ifndef XVALUEHOLDER_H
#define XVALUEHOLDER_H

#include <boost/shared_ptr.hpp>

#include "XMessage.h"
#include "XMessageBroadcaster.h"

// Keeps one shared value and announces each change through its broadcaster.
template <typename T>
class XValueHolder
{
public:
    // Sent when the holder's value has been replaced.
    class XValueChangedMessage : public XMessage
    {
    public:
        explicit XValueChangedMessage(XValueHolder* source) : source(source) {}

        XValueHolder* GetSource() const { return source; }

    private:
        XValueHolder* source;
    };

    virtual ~XValueHolder() {}

    // The current value, shared (not copied).
    virtual boost::shared_ptr<T> GetValue() const = 0;

    virtual void GetValueInto(boost::shared_ptr<T>& result) const { result = GetValue(); }

    XMessageBroadcaster& GetBroadcaster() { return broadcaster; }

    void NotifyChanged() { broadcaster.Broadcast(boost::shared_ptr<XMessage>(new XValueChangedMessage(this))); }

private:
    XMessageBroadcaster broadcaster;
};

#endif
