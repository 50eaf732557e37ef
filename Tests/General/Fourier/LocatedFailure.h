/*
 * Supplies gtest checks that an exception's description is a fixed text followed by the source
 * location that raised it. IsLocatedIn builds the expected prefix from the text and a file leaf,
 * then accepts only a non-empty run of decimal digits after it. EXPECT_LOCATED_THROW runs a
 * statement, records a failure when nothing is thrown, and passes the caught exception's
 * GetDescription to IsLocatedIn. EXPECT_ASSERTION_IN fixes the type to XAssertionFailedException
 * and the text to "An assertion failed.". An exception of any other type is not caught by these
 * macros and leaves the test.
 */
#ifndef LOCATEDFAILURE_H
#define LOCATEDFAILURE_H

#include "XExceptionWithFileAndLine.h"

#include <gtest/gtest.h>

#include <string>

// Whether a description is the basic text followed by the location " File: <leaf> Line: <decimal line>".
inline testing::AssertionResult IsLocatedIn(const std::string& description, const std::string& basicText,
                                            const std::string& leaf)
{
    const std::string prefix = basicText + " File: " + leaf + " Line: ";
    // Clamping the start with std::min turns a description shorter than the prefix into an empty
    // tail, which then fails below; without it, substr would throw std::out_of_range.
    const std::string line = description.substr(std::min(description.size(), prefix.size()));
    // For example "An assertion failed. File: X.cpp Line: 42" passes, while a tail of "" or "42a"
    // fails.
    if (description.compare(0, prefix.size(), prefix) != 0 || line.empty() ||
        line.find_first_not_of("0123456789") != std::string::npos)
        return testing::AssertionFailure() << "\"" << description << "\" is not \"" << prefix << "<line>\"";
    return testing::AssertionSuccess();
}

// Runs the statement and expects it to throw ExceptionType described as basicText, located in the source leaf.
#define EXPECT_LOCATED_THROW(statement, ExceptionType, basicText, leaf)                                                \
    do                                                                                                                 \
    {                                                                                                                  \
        try                                                                                                            \
        {                                                                                                              \
            statement;                                                                                                 \
            ADD_FAILURE() << "no exception from " #statement;                                                          \
        }                                                                                                              \
        catch (const ExceptionType& thrown)                                                                            \
        {                                                                                                              \
            EXPECT_TRUE(IsLocatedIn(thrown.GetDescription(), basicText, leaf));                                        \
        }                                                                                                              \
    } while (false)

// The assertion form of the check, for preconditions that throw XAssertionFailedException.
#define EXPECT_ASSERTION_IN(statement, leaf)                                                                           \
    EXPECT_LOCATED_THROW(statement, XAssertionFailedException, "An assertion failed.", leaf)

#endif
