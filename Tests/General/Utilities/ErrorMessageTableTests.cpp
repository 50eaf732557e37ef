/*
 * Tests XErrorMessageTable, which runs a filler function once, when it is built, to collect texts
 * by code and a default. Lookups of unknown codes give the default. When a code is added twice,
 * the first text stays. PRODUCT_NAME and PRODUCT_VERSION in a text are replaced by the results of
 * two process-wide source functions, which the fixture clears after each test.
 */
#include <gtest/gtest.h>

#include "XErrorMessageTable.h"

namespace
{
std::string ProductName()
{
    return "Brindlemar";
}

std::string ProductVersion()
{
    return "1.4.0";
}

// Code 1 is added twice so the first text can be shown to win. Code 2 uses one placeholder twice
// and puts one inside parentheses.
void FillTable(XErrorMessageTable& table)
{
    table.SetDefaultMessage("something went wrong");
    table.AddMessage(1, "the first text");
    table.AddMessage(1, "a second text for the same code");
    table.AddMessage(2, "(PRODUCT_NAME) - version PRODUCT_VERSION needs PRODUCT_NAME");
    table.AddMessage(-3, "negative codes are codes too");
}

// The product texts are process-wide; each test leaves them unregistered.
class ErrorMessageTableTest : public ::testing::Test
{
protected:
    // Clearing both sources gives UnregisteredProductTextsAreEmpty its empty texts, whatever order
    // the tests run in.
    void TearDown() override { XErrorMessageTable::SetProductTextSources(0, 0); }
};
}

TEST_F(ErrorMessageTableTest, LooksUpCodesAndKeepsTheFirstText)
{
    XErrorMessageTable::SetProductTextSources(&ProductName, &ProductVersion);
    const XErrorMessageTable table(&FillTable);
    EXPECT_EQ("the first text", table.GetMessage(1));
    EXPECT_EQ("negative codes are codes too", table.GetMessage(-3));
    EXPECT_TRUE(table.HasMessage(1));
    // A text holding placeholders still counts as a message for its code.
    EXPECT_TRUE(table.HasMessage(2));
}

TEST_F(ErrorMessageTableTest, UnknownCodesIncludingZeroGiveTheDefault)
{
    const XErrorMessageTable table(&FillTable);
    // Zero and -1 are unknown, while -3 is known, so a code is not refused for its sign or for
    // being zero.
    for (int code : {0, 3, 100, -1})
    {
        EXPECT_EQ("something went wrong", table.GetMessage(code)) << code;
        EXPECT_FALSE(table.HasMessage(code)) << code;
    }
}

TEST_F(ErrorMessageTableTest, ReplacesTheProductPlaceholdersLiterally)
{
    XErrorMessageTable::SetProductTextSources(&ProductName, &ProductVersion);
    const XErrorMessageTable table(&FillTable);
    // Both PRODUCT_NAME occurrences are replaced and the parentheses stay, so the replacement is
    // plain text.
    EXPECT_EQ("(Brindlemar) - version 1.4.0 needs Brindlemar", table.GetMessage(2));
}

TEST_F(ErrorMessageTableTest, UnregisteredProductTextsAreEmpty)
{
    const XErrorMessageTable table(&FillTable);
    // With no sources each placeholder becomes empty, which leaves the doubled space between
    // "version" and "needs".
    EXPECT_EQ("() - version  needs ", table.GetMessage(2));
}

TEST_F(ErrorMessageTableTest, FillerRunsOnceAtConstruction)
{
    // A static counter, because the static function of a local struct cannot reach the test's
    // local variables.
    static int calls = 0;
    struct Counting
    {
        static void Fill(XErrorMessageTable& table)
        {
            ++calls;
            table.AddMessage(5, "five");
        }
    };
    const XErrorMessageTable table(&Counting::Fill);
    table.GetMessage(5);
    table.GetMessage(6);
    EXPECT_EQ(1, calls);
    // Counting::Fill sets no default message, so an unknown code gives an empty text.
    EXPECT_EQ("", table.GetMessage(6));
}
