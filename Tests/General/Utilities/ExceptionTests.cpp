/*
 * Tests the exception classes and the string helpers they use to build their texts. A table holds
 * one case for each exception kind, some of them taken from real throws whose line is recorded, so
 * the expected " File: … Line: …" text can be rebuilt. The first test then checks each case's
 * class, description and location flag, first on the exception and then on its clone. Later tests
 * cover the located-throw macro, MakeFileAndLine, LeafOfPath, the decimal conversions and
 * ReplaceAll.
 */
#include <typeinfo>

#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include "XAssert.h"
#include "XBoostAssertionException.h"
#include "XExceptionWithString.h"
#include "XIOException.h"
#include "XOSErrException.h"
#include "XStringUtilities.h"

namespace
{
// Where the exceptions of this file are thrown from, as their location text.
std::string LocationAt(int line)
{
    // Only the leaf of the source path appears in a location, so the file part is fixed here and
    // only the line varies.
    return " File: ExceptionTests.cpp Line: " + IntToString(line);
}

// Throws the prototype with this file's name and the macro's line, then returns a clone.
template <class Exception>
boost::shared_ptr<XException> CatchLocated(const Exception& prototype, int* line)
{
    try
    {
        *line = __LINE__ + 1;
        XTHROW_WITH_FILE_AND_LINE(prototype);
    }
    catch (const XException& caught)
    {
        // The clone outlives the catch block, unlike the caught exception itself.
        return caught.Clone();
    }
    // An empty pointer means nothing was thrown. The test's ASSERT_TRUE then stops that case.
    return boost::shared_ptr<XException>();
}

boost::shared_ptr<XException> CatchAssertion(int* line)
{
    try
    {
        *line = __LINE__ + 1;
        XASSERT(1 + 1 == 3);
    }
    catch (const XException& caught)
    {
        return caught.Clone();
    }
    return boost::shared_ptr<XException>();
}

struct ExceptionCase
{
    const char* name;
    boost::shared_ptr<XException> exception;
    // A pointer, because std::type_info cannot be copied into the struct.
    const std::type_info* type;
    std::string description;
    bool hasSourceLocation;
};

std::vector<ExceptionCase> EveryExceptionKind()
{
    std::vector<ExceptionCase> cases;
    // Each catch overwrites the same line, so every located case has to build its text before the
    // next catch runs.
    int line = 0;
    boost::shared_ptr<XException> assertion = CatchAssertion(&line);
    cases.push_back(
        {"assertion", assertion, &typeid(XAssertionFailedException), "An assertion failed." + LocationAt(line), true});
    boost::shared_ptr<XException> osErr = CatchLocated(XOSErrException(-108), &line);
    cases.push_back({"located OSErr", osErr, &typeid(XOSErrException), "OSErr:-108" + LocationAt(line), true});
    cases.push_back(
        {"OSErr without location", XOSErrException(-108).Clone(), &typeid(XOSErrException), "OSErr:-108", false});
    // A code beyond the 16-bit range is printed as its full decimal value, here 0x5061726D as
    // 1348563565.
    cases.push_back({"32-bit suite code", XOSErrException(0x5061726DL).Clone(), &typeid(XOSErrException),
                     "OSErr:1348563565", false});
    cases.push_back({"string", XExceptionWithString("the folder is missing").Clone(), &typeid(XExceptionWithString),
                     "the folder is missing", false});
    boost::shared_ptr<XException> located = CatchLocated(XExceptionWithString("bad"), &line);
    cases.push_back({"located string", located, &typeid(XExceptionWithString), "bad" + LocationAt(line), true});
    cases.push_back({"IO", XIOException("could not create the folder").Clone(), &typeid(XIOException),
                     "could not create the folder", false});
    // The boost exception reports a source location although SetFileAndLine was never called on
    // it.
    cases.push_back({"boost", XBoostAssertionException("Boost function f()failed").Clone(),
                     &typeid(XBoostAssertionException), "Boost function f()failed", true});
    return cases;
}
}

// Every kind of exception describes itself, reports its location, and clones
// into its own class with everything it carries.
TEST(ExceptionTest, DescriptionLocationAndCloneOfEveryKind)
{
    for (const ExceptionCase& testCase : EveryExceptionKind())
    {
        SCOPED_TRACE(testCase.name);
        // ASSERT rather than EXPECT, because dereferencing an empty pointer below would crash.
        ASSERT_TRUE(testCase.exception);
        const XException& original = *testCase.exception;
        EXPECT_EQ(*testCase.type, typeid(original));
        EXPECT_EQ(testCase.description, original.GetDescription());
        EXPECT_EQ(testCase.hasSourceLocation, original.HasSourceLocation());

        const boost::shared_ptr<XException> clone = original.Clone();
        ASSERT_TRUE(clone);
        // A clone is always a new object and never the original.
        EXPECT_NE(&original, clone.get());
        EXPECT_EQ(*testCase.type, typeid(*clone));
        EXPECT_EQ(testCase.description, clone->GetDescription());
        EXPECT_EQ(testCase.hasSourceLocation, clone->HasSourceLocation());
    }
}

TEST(ExceptionTest, LocatedThrowKeepsTheClassAndItsField)
{
    try
    {
        // Catching XOSErrException itself shows that the macro throws the prototype's class.
        // GetBasicDescription leaves out the appended location.
        XTHROW_WITH_FILE_AND_LINE(XOSErrException(-43));
        FAIL() << "nothing thrown";
    }
    catch (const XOSErrException& caught)
    {
        EXPECT_EQ(-43, caught.GetCode());
        EXPECT_EQ("OSErr:-43", caught.GetBasicDescription());
        EXPECT_TRUE(caught.HasSourceLocation());
    }
}

TEST(ExceptionTest, ClearedLocationMeansNoSourceLocation)
{
    XExceptionWithString exception("shown in a message box");
    exception.SetFileAndLine(MakeFileAndLine("C:\\src\\XFile.cpp", 7));
    EXPECT_TRUE(exception.HasSourceLocation());
    // Empty location text counts as no source location, and the description goes back to the bare
    // text.
    exception.SetFileAndLine("");
    EXPECT_FALSE(exception.HasSourceLocation());
    EXPECT_EQ("shown in a message box", exception.GetDescription());
}

TEST(ExceptionTest, LocationNamesTheLeafAndThePlainLine)
{
    // Backslashes and forward slashes both separate path parts. The line is plain decimal, and 0
    // is printed as is.
    EXPECT_EQ(" File: XExceptionHolder.cpp Line: 49", MakeFileAndLine("C:\\src\\Utilities\\XExceptionHolder.cpp", 49));
    EXPECT_EQ(" File: XMathRect.h Line: 7", MakeFileAndLine("/work/General/Cartesian/XMathRect.h", 7));
    EXPECT_EQ(" File: Bare.cpp Line: 0", MakeFileAndLine("Bare.cpp", 0));
}

TEST(StringUtilitiesTest, LeafOfPath)
{
    // Either separator counts, even mixed in one path. The leaf is whatever follows the last
    // separator, so a trailing separator gives an empty leaf, and a path without any separator is
    // its own leaf.
    const struct
    {
        const char* path;
        const char* leaf;
    } cases[] = {
        {"C:\\Projects\\General\\XAssert.cpp", "XAssert.cpp"},
        {"/work/main/General/XAssert.cpp", "XAssert.cpp"},
        {"C:\\mixed/forward\\last.h", "last.h"},
        {"C:/mixed\\backward/last.h", "last.h"},
        {"NoSeparator.cpp", "NoSeparator.cpp"},
        {"ends\\with\\", ""},
        {"", ""},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(testCase.leaf, LeafOfPath(testCase.path)) << testCase.path;
}

TEST(StringUtilitiesTest, DecimalTexts)
{
    EXPECT_EQ("0", IntToString(0));
    EXPECT_EQ("49", IntToString(49));
    EXPECT_EQ("-108", IntToString(-108));
    // Written as -2147483647 - 1 because 2147483648 does not fit an int, so the literal
    // -2147483648 would not have type int.
    EXPECT_EQ("-2147483648", IntToString(-2147483647 - 1));
    EXPECT_EQ("2147483647", LongToString(2147483647L));
    EXPECT_EQ("-5", LongToString(-5L));
}

TEST(StringUtilitiesTest, ReplaceAllIsLiteralAndDoesNotRescan)
{
    EXPECT_EQ("a-b-c", ReplaceAll("a.b.c", ".", "-"));
    EXPECT_EQ("(x) and (x)", ReplaceAll("(NAME) and (NAME)", "NAME", "x"));
    // Replaced text is not searched again, so a replacement that contains the pattern cannot loop.
    EXPECT_EQ("NAMENAME", ReplaceAll("NAME", "NAME", "NAMENAME"));
    // The pattern is matched as plain text, so ".+" does not match ".*".
    EXPECT_EQ("a.*b", ReplaceAll("a.*b", ".+", "?"));
    // An empty pattern leaves the text unchanged instead of matching everywhere.
    EXPECT_EQ("unchanged", ReplaceAll("unchanged", "", "x"));
}
