/*
 * Tests XExceptionHolder, which keeps its own clone of any XException and answers for it: its
 * description, whether it has a source location, and the held exception itself. An empty holder
 * gives empty answers, and rethrowing it does nothing, but asking it for the held exception fails
 * an assertion. Rethrowing throws a holder and not the held class. Copies, assignments and clones
 * each hold an independent clone.
 */
#include <gtest/gtest.h>

#include "LocatedFailure.h"
#include "XAssertionFailedException.h"
#include "XExceptionHolder.h"
#include "XExceptionWithString.h"
#include "XOSErrException.h"

TEST(ExceptionHolderTest, EmptyHolderIsSilent)
{
    XExceptionHolder holder;
    EXPECT_FALSE(holder.IsHeld());
    EXPECT_EQ("", holder.GetDescription());
    EXPECT_FALSE(holder.HasSourceLocation());
    // An empty holder throws nothing.
    EXPECT_NO_THROW(holder.RethrowIfHeld());
}

TEST(ExceptionHolderTest, GettingFromAnEmptyHolderFailsAnAssertion)
{
    XExceptionHolder holder;
    try
    {
        // With nothing held, GetHeld fails the assertion in XExceptionHolder.cpp instead of
        // returning.
        holder.GetHeld();
        FAIL() << "nothing thrown";
    }
    catch (const XAssertionFailedException& caught)
    {
        EXPECT_TRUE(IsLocatedText(caught.GetDescription(), "An assertion failed.", "XExceptionHolder.cpp"));
    }
}

TEST(ExceptionHolderTest, AnswersForTheHeldException)
{
    XExceptionHolder holder;
    XOSErrException located(-108);
    // The location text carries its own leading space, and the description appends it directly to
    // "OSErr:-108".
    located.SetFileAndLine(" File: XFile.cpp Line: 3");
    holder.Hold(located);
    EXPECT_TRUE(holder.IsHeld());
    EXPECT_EQ("OSErr:-108 File: XFile.cpp Line: 3", holder.GetDescription());
    EXPECT_TRUE(holder.HasSourceLocation());

    // Hold replaces the earlier exception. HasSourceLocation then follows the new one, which has
    // no location.
    holder.Hold(XExceptionWithString("replaced"));
    EXPECT_EQ("replaced", holder.GetDescription());
    EXPECT_FALSE(holder.HasSourceLocation());
    // The held clone keeps its own class instead of being cut down to XException.
    EXPECT_EQ(typeid(XExceptionWithString), typeid(holder.GetHeld()));
}

TEST(ExceptionHolderTest, RethrowsACopyThatOwnsItsOwnClone)
{
    XExceptionHolder holder;
    holder.Hold(XOSErrException(-50));
    try
    {
        holder.RethrowIfHeld();
        FAIL() << "nothing thrown";
    }
    catch (const XException& caught)
    {
        // The thrown object is a holder, so a catch for XOSErrException would miss it.
        ASSERT_EQ(typeid(XExceptionHolder), typeid(caught));
        const XExceptionHolder& rethrown = dynamic_cast<const XExceptionHolder&>(caught);
        EXPECT_EQ("OSErr:-50", rethrown.GetDescription());
        // Different addresses show that the thrown holder cloned the held exception instead of
        // sharing it.
        EXPECT_NE(&holder.GetHeld(), &rethrown.GetHeld());
        EXPECT_EQ(typeid(XOSErrException), typeid(rethrown.GetHeld()));
    }
}

TEST(ExceptionHolderTest, CopiesAndAssignmentsDoNotShare)
{
    XExceptionHolder original;
    original.Hold(XExceptionWithString("first"));

    XExceptionHolder copy(original);
    XExceptionHolder assigned;
    assigned = original;
    const boost::shared_ptr<XException> clone = original.Clone();

    EXPECT_NE(&original.GetHeld(), &copy.GetHeld());
    EXPECT_NE(&original.GetHeld(), &assigned.GetHeld());
    // Holding a new exception after copying shows that each copy kept its own "first".
    original.Hold(XExceptionWithString("second"));
    EXPECT_EQ("first", copy.GetDescription());
    EXPECT_EQ("first", assigned.GetDescription());
    EXPECT_EQ("first", clone->GetDescription());
    // A holder's Clone is itself a holder.
    EXPECT_EQ(typeid(XExceptionHolder), typeid(*clone));

    XExceptionHolder empty;
    // Assigning from an empty holder empties the target.
    assigned = empty;
    EXPECT_FALSE(assigned.IsHeld());
}
