// The framework's own error class, the product texts, and how failures of any family
// become something the user can be told.

#include <gtest/gtest.h>

#include <new>

// Before the message table: <windows.h> would rename its GetMessage.
#include "XPSPlugin.h"

#include "XErrorMessageTable.h"
#include "XExceptionHolder.h"
#include "XExceptionWithString.h"
#include "XPSCurrentException.h"
#include "XPSException.h"
#include "XPSPluginProductInfo.h"

namespace
{
// The text for any kind without one of its own: 0, 7 and -1 all give it in KindTexts.
const char* const kDefaultKindText = "a Photoshop error occurred";

// The description of whatever `raise` throws, as the framework passes it on.
template <class Raise>
std::string ReportedDescription(Raise raise)
{
    // Returned unchanged when raise does not throw, so an expectation for a throwing lambda fails
    // visibly.
    std::string description = "nothing thrown";
    try
    {
        raise();
    }
    catch (...)
    {
        // Turns whatever is in flight, whether framework or foreign, into an XException for the
        // callback. The description is copied out inside the callback.
        UseCurrentExceptionAsXException(
            [&description](const XException& failure) { description = failure.GetDescription(); });
    }
    return description;
}
}

TEST(XPSException, KindTexts)
{
    struct Case
    {
        short kind;
        const char* text;
    };
    // Kinds 1 to 4 have texts of their own. Kind 0 and the out-of-range kinds 7 and -1 fall back
    // to the default.
    const Case cases[] = {
        {0, kDefaultKindText},
        {1, "the user aborted the operation"},
        {2, "the filter requires either 3 channels representing an RGB image or 1 channel representing a greyscale "
            "image"},
        {3, "Photoshop could not provide a requested item of information"},
        {4, "Photoshop could not allocate enough memory. Try selecting a smaller part of the image for processing"},
        {7, kDefaultKindText},
        {-1, kDefaultKindText}};
    for (const Case& c : cases)
        EXPECT_EQ(c.text, XPSException::GetKindText(c.kind)) << "kind " << c.kind;
}

TEST(XPSException, CarriesNoSourceLocationAndClonesItsKind)
{
    const XPSException unsupported(XPSException::kUnsupportedImage);
    // kUnsupportedImage is kind 2. Its description is just the kind's text, with no file and line
    // appended.
    EXPECT_EQ(XPSException::GetKindText(2), unsupported.GetDescription());
    EXPECT_FALSE(unsupported.HasSourceLocation());
    // Clone returns a base pointer. The dynamic_cast checks that the clone keeps the derived type,
    // its kind and the missing location.
    const boost::shared_ptr<XException> clone = unsupported.Clone();
    const XPSException* const copy = dynamic_cast<const XPSException*>(clone.get());
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(XPSException::kUnsupportedImage, copy->GetKind());
    EXPECT_FALSE(copy->HasSourceLocation());
}

TEST(ProductTexts, PlaceholdersBecomeTheProductsNameAndVersion)
{
    // Each placeholder is replaced wherever it stands. Text without placeholders passes through
    // unchanged.
    EXPECT_EQ("Unitester version 2.0.0", ReplaceProductPlaceholders("PRODUCT_NAME version PRODUCT_VERSION"));
    EXPECT_EQ("(Unitester)", ReplaceProductPlaceholders("(PRODUCT_NAME)"));
    EXPECT_EQ("nothing to replace", ReplaceProductPlaceholders("nothing to replace"));
    EXPECT_EQ("Unitester", GetProductInfo().GetProductName());
    EXPECT_EQ("2.0.0", GetProductInfo().GetVersionString());
}

TEST(ProductTexts, MessageTablesFilledAfterThePluginExistsNameTheProduct)
{
    // Called first so the plug-in exists before the table is filled. Messages added in the filler
    // lambda then get their placeholders replaced.
    GetPlugin();
    const XErrorMessageTable table(
        [](XErrorMessageTable& filled) { filled.AddMessage(1, "PRODUCT_NAME PRODUCT_VERSION could not start"); });
    EXPECT_EQ("Unitester 2.0.0 could not start", table.GetMessage(1));
}

TEST(ReportedFailures, ForeignExceptionsBecomeTextsForTheUser)
{
    // bad_alloc becomes the out-of-memory kind's text. Other foreign exceptions, including std
    // ones with a message, become the generic internal-error text, and "boom" is not shown.
    EXPECT_EQ("Photoshop could not allocate enough memory. Try selecting a smaller part of the image for processing",
              ReportedDescription([] { throw std::bad_alloc(); }));
    EXPECT_EQ("an internal error occurred", ReportedDescription([] { throw 42; }));
    EXPECT_EQ("an internal error occurred", ReportedDescription([] { throw std::runtime_error("boom"); }));
    EXPECT_EQ("the text", ReportedDescription([] { throw XExceptionWithString("the text"); }));
}

TEST(ReportedFailures, HoldersAreUnwrappedToWhatTheyCarry)
{
    // Holders nest here: the outer one holds a holder that holds the XPSException.
    // UnwrapHeldException follows the chain down to the XPSException.
    XExceptionHolder inner;
    inner.Hold(XPSException(XPSException::kUserAborted));
    XExceptionHolder outer;
    outer.Hold(inner);
    const XPSException* const carried = dynamic_cast<const XPSException*>(&UnwrapHeldException(outer));
    ASSERT_NE(nullptr, carried);
    EXPECT_EQ(XPSException::kUserAborted, carried->GetKind());

    // An empty holder unwraps to itself, compared by address.
    const XExceptionHolder empty;
    EXPECT_EQ(&empty, &UnwrapHeldException(empty));
}
