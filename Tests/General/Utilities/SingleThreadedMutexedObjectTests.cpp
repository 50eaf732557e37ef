/*
 * Checks the accessor of a single-threaded mutexed cell over a shared string. Writing through an
 * accessor changes the string that the shared pointer holds. Building an accessor from a null cell
 * pointer fails an assertion located in the cell's header. Dereferencing a cell that holds an
 * empty pointer throws the exception raised by Boost's null check.
 */
#include <string>

#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include "LocatedFailure.h"
#include "XAssertionFailedException.h"
#include "XBoostAssertionException.h"
#include "XSingleThreadedMutexedObject.h"

typedef XSingleThreadedMutexedObject<std::string> StringCell;

TEST(SingleThreadedMutexedObjectTest, AccessorReachesTheSharedObject)
{
    boost::shared_ptr<std::string> text(new std::string("abc"));
    StringCell cell(text);
    // Each accessor here is a temporary and lasts only until the end of its full expression.
    StringCell::XAccessor(&cell)->append("d");
    EXPECT_EQ("abcd", *text);
    EXPECT_EQ(4u, (*StringCell::XAccessor(&cell)).size());
}

TEST(SingleThreadedMutexedObjectTest, NullCellFailsAnAssertion)
{
    try
    {
        StringCell::XAccessor accessor(0);
        FAIL() << "nothing thrown";
    }
    catch (const XAssertionFailedException& caught)
    {
        EXPECT_TRUE(IsLocatedText(caught.GetDescription(), "An assertion failed.", "XSingleThreadedMutexedObject.h"));
    }
}

TEST(SingleThreadedMutexedObjectTest, EmptyCellFailsBoostsNullCheck)
{
    // The extra parentheses make this a variable definition rather than a function declaration.
    StringCell cell((boost::shared_ptr<std::string>()));
    EXPECT_THROW(*StringCell::XAccessor(&cell), XBoostAssertionException);
}
