#include <regex>
#include <string>

#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include "XAssertionFailedException.h"
#include "XBoostAssertionException.h"
#include "XSingleThreadedMutexedObject.h"

typedef XSingleThreadedMutexedObject<std::string> StringCell;

TEST(SingleThreadedMutexedObjectTest, AccessorReachesTheSharedObject)
{
    boost::shared_ptr<std::string> text(new std::string("abc"));
    StringCell cell(text);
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
        EXPECT_TRUE(
            std::regex_match(caught.GetDescription(),
                             std::regex("An assertion failed\\. File: XSingleThreadedMutexedObject\\.h Line: [0-9]+")))
            << caught.GetDescription();
    }
}

TEST(SingleThreadedMutexedObjectTest, EmptyCellFailsBoostsNullCheck)
{
    StringCell cell((boost::shared_ptr<std::string>()));
    EXPECT_THROW(*StringCell::XAccessor(&cell), XBoostAssertionException);
}
