/*
 * Checks that a failing Boost assertion reaches the test as the program's
 * XBoostAssertionException, with a description naming the function, line and file. Each helper
 * records the line of its failing check, catches the exception and returns the description joined
 * by '|' to the function text, which only that helper can supply. Each test splits the result at
 * the '|' and rebuilds the expected description from those two parts. The last two tests show that
 * assertions inside boost's shared pointer, and the null check in XSharedLockableMemory, end the
 * same way.
 */
#include <boost/assert.hpp>
#include <boost/current_function.hpp>
#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include "XBoostAssertionException.h"
#include "XSharedLockableMemory.h"
#include "XStringUtilities.h"

namespace
{
// Uses __FILE__ here rather than in the helpers, which gives the right file only because every
// assertion checked this way fires in this same source file.
std::string ExpectedText(const char* function, long line)
{
    return std::string("Boost function ") + function + "failed assertion, at line " + LongToString(line) +
           ", of file " + __FILE__;
}

std::string FailingCheck(long* line)
{
    // The line is stored before the check because BOOST_ASSERT throws out of the block. __LINE__ +
    // 1 is the assertion's own line, so nothing may be inserted between the two.
    try
    {
        *line = __LINE__ + 1;
        BOOST_ASSERT(2 + 2 == 5);
    }
    catch (const XException& caught)
    {
        EXPECT_TRUE(caught.HasSourceLocation());
        EXPECT_EQ(typeid(XBoostAssertionException), typeid(caught));
        // BOOST_CURRENT_FUNCTION here gives the same text that boost handed to the handler, and
        // the caller splits the result at the first '|'.
        return caught.GetDescription() + "|" + BOOST_CURRENT_FUNCTION;
    }
    // Reached only when the assertion did not throw. This text then fails the caller's comparison.
    return "nothing thrown";
}

std::string FailingCheckWithMessage(long* line)
{
    try
    {
        *line = __LINE__ + 1;
        // The message is left out of the description, so the same expected text applies as without
        // one.
        BOOST_ASSERT_MSG(false, "a message boost passes along");
    }
    catch (const XBoostAssertionException& caught)
    {
        return caught.GetDescription() + "|" + BOOST_CURRENT_FUNCTION;
    }
    return "nothing thrown";
}
}

// The function text runs straight into "failed assertion", and the file is
// the full path boost passed.
TEST(BoostAssertionHandlerTest, FailedCheckBecomesTheProgramsException)
{
    long line = 0;
    const std::string result = FailingCheck(&line);
    // find('|') + 1 takes everything after the separator, which is the function text.
    const std::string function = result.substr(result.find('|') + 1);
    EXPECT_EQ(ExpectedText(function.c_str(), line), result.substr(0, result.find('|')));
}

TEST(BoostAssertionHandlerTest, CheckWithMessageBuildsTheSameText)
{
    long line = 0;
    const std::string result = FailingCheckWithMessage(&line);
    const std::string function = result.substr(result.find('|') + 1);
    EXPECT_EQ(ExpectedText(function.c_str(), line), result.substr(0, result.find('|')));
}

TEST(BoostAssertionHandlerTest, EmptySharedPointerIsReportedAsAnInternalFault)
{
    boost::shared_ptr<int> empty;
    // Dereferencing an empty pointer fails boost's own check inside its header, so the file in the
    // description is that header and not this test.
    try
    {
        (void)*empty;
        FAIL() << "nothing thrown";
    }
    catch (const XBoostAssertionException& caught)
    {
        EXPECT_EQ(0u, caught.GetDescription().find("Boost function "));
        EXPECT_NE(std::string::npos, caught.GetDescription().find("shared_ptr.hpp"));
    }
}

TEST(BoostAssertionHandlerTest, SharedMemoryWithoutMemoryFailsTheNullCheck)
{
    // The cast makes 0 choose the constructor that takes a memory rather than the one that takes a
    // size.
    XSharedLockableMemory nothing(static_cast<XLockableMemory*>(0));
    EXPECT_THROW(nothing.Size(), XBoostAssertionException);
}
