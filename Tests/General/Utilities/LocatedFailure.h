#ifndef LOCATEDFAILURE_H
#define LOCATEDFAILURE_H

#include <gtest/gtest.h>

#include <string>

#include "XAssertionFailedException.h"

// The checks of a located failure's text: an assertion, or an error thrown with its file and line,
// describes itself as its basic text followed by " File: <source leaf> Line: <line>". The leaf names
// the source of the check and stays; the line is wherever the check stands in today's source, so a
// comment added above it moves it. These checks take any positive decimal line and the rest exactly.

// Whether text is exactly before + " File: " + leaf + " Line: " + a positive decimal line + after
// (after being whatever a longer text holds behind the location: a full stop, a report's next lines).
inline testing::AssertionResult IsLocatedText(const std::string& text, const std::string& before,
                                              const std::string& leaf, const std::string& after = "")
{
    const std::string head = before + " File: " + leaf + " Line: ";
    const bool framed = text.size() > head.size() + after.size() && text.compare(0, head.size(), head) == 0 &&
                        text.compare(text.size() - after.size(), after.size(), after) == 0;
    const std::string line = framed ? text.substr(head.size(), text.size() - head.size() - after.size()) : "";
    if (line.empty() || line[0] == '0' || line.find_first_not_of("0123456789") != std::string::npos)
        return testing::AssertionFailure() << "\"" << text << "\" is not \"" << head << "<line>" << after << "\"";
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
            EXPECT_TRUE(IsLocatedText(thrown.GetDescription(), basicText, leaf));                                      \
        }                                                                                                              \
    } while (false)

// Runs the statement and expects it to fail an assertion in the source leaf.
#define EXPECT_ASSERTION_IN(statement, leaf)                                                                           \
    EXPECT_LOCATED_THROW(statement, XAssertionFailedException, "An assertion failed.", leaf)

#endif
