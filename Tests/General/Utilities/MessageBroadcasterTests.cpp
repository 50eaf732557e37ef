/*
 * Tests XMessageBroadcaster and XValueHoldingBox. Connect returns a connection that the subscriber
 * must keep: Broadcast calls live handlers in the order they were connected, and skips or forgets
 * any whose connection or handler has died. An exception from a handler leaves Broadcast and stops
 * delivery. A value-holding box announces every SetValue through its broadcaster but nothing when
 * the shared value is changed directly.
 */
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include "XExceptionWithString.h"
#include "XMessageBroadcaster.h"
#include "XValueHoldingBox.h"

namespace
{
class NamedMessage : public XMessage
{
public:
    explicit NamedMessage(const std::string& name) : name(name) {}

    std::string name;
};

// Records, in one shared log, which handler received which message.
class RecordingHandler : public XMessageHandler
{
public:
    RecordingHandler(const std::string& name, std::vector<std::string>* log) : name(name), log(log) {}

    void HandleMessage(const boost::shared_ptr<XMessage>& message) const override
    {
        const NamedMessage* named = dynamic_cast<const NamedMessage*>(message.get());
        // The broadcaster hands over base messages, so a message of any other type is logged as
        // "other".
        log->push_back(name + ":" + (named ? named->name : std::string("other")));
    }

private:
    std::string name;
    std::vector<std::string>* log;
};

class ThrowingHandler : public XMessageHandler
{
public:
    void HandleMessage(const boost::shared_ptr<XMessage>&) const override
    {
        throw XExceptionWithString("handler failed");
    }
};

boost::shared_ptr<XMessage> Message(const std::string& name)
{
    return boost::shared_ptr<XMessage>(new NamedMessage(name));
}

class MessageBroadcasterTest : public ::testing::Test
{
protected:
    // Handlers are held by shared pointers, so a test can destroy one while it is still connected.
    boost::shared_ptr<RecordingHandler> Handler(const std::string& name)
    {
        return boost::shared_ptr<RecordingHandler>(new RecordingHandler(name, &log));
    }

    XMessageBroadcaster broadcaster;
    std::vector<std::string> log;
};
}

TEST_F(MessageBroadcasterTest, BroadcastWithoutConnectionsDoesNothing)
{
    EXPECT_NO_THROW(broadcaster.Broadcast(Message("m")));
}

TEST_F(MessageBroadcasterTest, DeliversInConnectionOrder)
{
    boost::shared_ptr<RecordingHandler> a = Handler("a"), b = Handler("b");
    // b is connected first, so b receives each message before a.
    boost::shared_ptr<XMessageBroadcaster::XConnection> connectionB = broadcaster.Connect(b);
    boost::shared_ptr<XMessageBroadcaster::XConnection> connectionA = broadcaster.Connect(a);
    broadcaster.Broadcast(Message("1"));
    broadcaster.Broadcast(Message("2"));
    EXPECT_EQ((std::vector<std::string>{"b:1", "a:1", "b:2", "a:2"}), log);
}

TEST_F(MessageBroadcasterTest, DroppedConnectionReceivesNothingAndIsForgotten)
{
    boost::shared_ptr<RecordingHandler> a = Handler("a"), b = Handler("b");
    boost::shared_ptr<XMessageBroadcaster::XConnection> connectionA = broadcaster.Connect(a);
    // Only a weak pointer keeps the returned connection, so it dies at once. Its expiry shows that
    // the broadcaster holds no strong reference to it.
    boost::weak_ptr<XMessageBroadcaster::XConnection> watchB = broadcaster.Connect(b);
    EXPECT_TRUE(watchB.expired());
    broadcaster.Broadcast(Message("1"));
    EXPECT_EQ((std::vector<std::string>{"a:1"}), log);
}

// The handler died while its subscriber still holds the connection.
TEST_F(MessageBroadcasterTest, ConnectionWhoseHandlerDiedIsSkipped)
{
    boost::shared_ptr<RecordingHandler> doomed = Handler("doomed"), survivor = Handler("survivor");
    boost::shared_ptr<XMessageBroadcaster::XConnection> connectionDoomed = broadcaster.Connect(doomed);
    boost::shared_ptr<XMessageBroadcaster::XConnection> connectionSurvivor = broadcaster.Connect(survivor);
    // Dropping the only strong reference destroys the handler. The broadcaster neither keeps it
    // alive nor calls it.
    doomed.reset();
    EXPECT_NO_THROW(broadcaster.Broadcast(Message("1")));
    EXPECT_EQ((std::vector<std::string>{"survivor:1"}), log);
}

TEST_F(MessageBroadcasterTest, HandlerExceptionEndsTheBroadcast)
{
    boost::shared_ptr<ThrowingHandler> thrower(new ThrowingHandler());
    boost::shared_ptr<RecordingHandler> after = Handler("after");
    boost::shared_ptr<XMessageBroadcaster::XConnection> first = broadcaster.Connect(thrower);
    boost::shared_ptr<XMessageBroadcaster::XConnection> second = broadcaster.Connect(after);
    // The thrower is connected first, and its exception leaves Broadcast before the second handler
    // runs.
    EXPECT_THROW(broadcaster.Broadcast(Message("1")), XExceptionWithString);
    EXPECT_TRUE(log.empty());
}

namespace
{
// Records the change messages of a value holder.
class ChangeCounter : public XMessageHandler
{
public:
    void HandleMessage(const boost::shared_ptr<XMessage>& message) const override
    {
        const XValueHolder<float>::XValueChangedMessage* changed =
            dynamic_cast<const XValueHolder<float>::XValueChangedMessage*>(message.get());
        // Records null for any message that is not a change of a float holder.
        sources.push_back(changed ? changed->GetSource() : 0);
    }

    // Mutable because HandleMessage is const.
    mutable std::vector<XValueHolder<float>*> sources;
};
}

TEST(ValueHoldingBoxTest, SetValueAnnouncesEveryChange)
{
    boost::shared_ptr<float> first(new float(1.5f));
    XValueHoldingBox<float> box(first);
    boost::shared_ptr<ChangeCounter> counter(new ChangeCounter());
    boost::shared_ptr<XMessageBroadcaster::XConnection> connection = box.GetBroadcaster().Connect(counter);

    // Setting the pointer the box already holds still announces a change, so the two calls give
    // two messages.
    box.SetValue(first);
    box.SetValue(boost::shared_ptr<float>(new float(2.0f)));
    ASSERT_EQ(2u, counter->sources.size());
    EXPECT_EQ(&box, counter->sources[0]);
    EXPECT_EQ(&box, counter->sources[1]);
    EXPECT_EQ(2.0f, *box.GetValue());
}

TEST(ValueHoldingBoxTest, ValueIsSharedAndChangingItSendsNothing)
{
    boost::shared_ptr<float> initial(new float(3.0f));
    XValueHoldingBox<float> box(initial);
    boost::shared_ptr<ChangeCounter> counter(new ChangeCounter());
    boost::shared_ptr<XMessageBroadcaster::XConnection> connection = box.GetBroadcaster().Connect(counter);

    // GetValue returns the very pointer the box was given, not a copy.
    EXPECT_EQ(initial.get(), box.GetValue().get());
    *box.GetValue() = 4.0f;
    boost::shared_ptr<float> into;
    // GetValueInto sees the 4.0 written through the shared pointer. That write went around
    // SetValue, so no message was sent.
    box.GetValueInto(into);
    EXPECT_EQ(4.0f, *into);
    EXPECT_TRUE(counter->sources.empty());
}
