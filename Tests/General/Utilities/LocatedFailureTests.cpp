// The one check of located failure texts that every test provoking a failure relies on: it takes any
// line a source can give and nothing else.

#include <gtest/gtest.h>

#include "LocatedFailure.h"
#include "XAssert.h"

TEST(LocatedFailure, TakesTheTextOfARealAssertion)
{
    // A real XASSERT in this file gives whatever line it happens to stand on, and the check must
    // accept it.
    EXPECT_ASSERTION_IN(XASSERT(false), "LocatedFailureTests.cpp");
}

TEST(LocatedFailure, TakesAnyPositiveDecimalLineAndTheRestExactly)
{
    // The rejected texts have an empty line, a leading zero, a sign, a space before the full stop,
    // a missing or extra full stop, another leaf, a full path, a doubled space, or no space after
    // "Line:".
    const struct
    {
        const char* text;
        bool taken;
    } cases[] = {
        {"An assertion failed. File: XFile.cpp Line: 7.", true},
        {"An assertion failed. File: XFile.cpp Line: 1024.", true},
        {"An assertion failed. File: XFile.cpp Line: .", false},
        {"An assertion failed. File: XFile.cpp Line: 0.", false},
        {"An assertion failed. File: XFile.cpp Line: 07.", false},
        {"An assertion failed. File: XFile.cpp Line: -7.", false},
        {"An assertion failed. File: XFile.cpp Line: 7 .", false},
        {"An assertion failed. File: XFile.cpp Line: 7", false},
        {"An assertion failed. File: XFile.cpp Line: 7..", false},
        {"An assertion failed. File: XFile.h Line: 7.", false},
        {"An assertion failed. File: C:\\src\\XFile.cpp Line: 7.", false},
        {"An assertion failed.  File: XFile.cpp Line: 7.", false},
        {"An assertion failed. File: XFile.cpp Line:7.", false},
    };
    // The full stop is passed as the text after the location, so "7.." leaves "7." as the line and
    // is refused.
    for (const auto& c : cases)
        EXPECT_EQ(c.taken, bool(IsLocatedText(c.text, "An assertion failed.", "XFile.cpp", "."))) << c.text;
}
