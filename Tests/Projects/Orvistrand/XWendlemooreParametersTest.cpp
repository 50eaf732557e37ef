/*
 * Checks how the parameter set round-trips through a data holder. Four values are stored under
 * integer keys 0 to 3, with the flag kept as a bool, and are restored through
 * CreateFromDescription on the defaults. Restoring brings a stored radius and amount back into the
 * dialog's ranges and replaces non-finite values with the defaults. A missing or mistyped key lets
 * the holder's own exception through. Clone and ScaledForLevel must return new objects and leave
 * the original unchanged.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "CreateDataHolder.h"
#include "LocatedFailure.h"
#include "XDataHolder.h"
#include "XDataHolderException.h"
#include "XWendlemooreParameters.h"

namespace
{
// Writes the same keys and types that Describe uses, so tests can store values that the dialog
// could never produce.
boost::shared_ptr<XDataHolder> StoredSettings(float radius, float amount, float thirdValue, bool flag)
{
    boost::shared_ptr<XDataHolder> holder = CreateDataHolder();
    holder->SetFloat(0, radius);
    holder->SetFloat(1, amount);
    holder->SetFloat(2, thirdValue);
    holder->SetBool(3, flag);
    return holder;
}

// Gives null if the restored object is not of the parameters class. Tests that dereference the
// result rely on restoring always giving that class.
boost::shared_ptr<XWendlemooreParameters> Restored(const XDataHolder& holder)
{
    return boost::dynamic_pointer_cast<XWendlemooreParameters>(
        XWendlemooreParameters::Defaults().CreateFromDescription(holder));
}
}

TEST(XWendlemooreParameters, DefaultsDescribeAsTheFourStoredValues)
{
    const boost::shared_ptr<XDataHolder> holder = XWendlemooreParameters::Defaults().Describe();
    EXPECT_EQ(60.0f, holder->GetFloat(0));
    EXPECT_EQ(0.3f, holder->GetFloat(1));
    EXPECT_EQ(0.5f, holder->GetFloat(2));
    EXPECT_FALSE(holder->GetBool(3));
    // Only four keys are written, so key 4 must be absent.
    EXPECT_FALSE(holder->HasKey(4));

    const boost::shared_ptr<XWendlemooreParameters> back = Restored(*holder);
    ASSERT_TRUE(back);
    EXPECT_EQ(60.0f, back->GetRadius());
    EXPECT_EQ(0.3f, back->GetAmount());
    EXPECT_EQ(0.5f, back->GetThirdValue());
    EXPECT_EQ(0.0f, back->GetFlag());
}

TEST(XWendlemooreParameters, FlagIsStoredAsBoolAndKeptAsZeroOrOne)
{
    const XWendlemooreParameters flagged(10.0f, 0.5f, 7.0f, 0.25f);
    // Any nonzero flag, here 0.25, is described as true. Restoring true gives exactly 1, so after
    // a round trip the float flag is only ever 0 or 1.
    EXPECT_TRUE(flagged.Describe()->GetBool(3));
    EXPECT_EQ(1.0f, Restored(*StoredSettings(10.0f, 0.5f, 7.0f, true))->GetFlag());
    // The third value of 7 comes back as it was stored; only the radius and the amount are brought
    // into range.
    EXPECT_EQ(7.0f, Restored(*StoredSettings(10.0f, 0.5f, 7.0f, true))->GetThirdValue());
}

TEST(XWendlemooreParameters, CloneCopiesAllFourFields)
{
    const XWendlemooreParameters original(12.5f, 0.75f, 3.0f, 1.0f);
    const boost::shared_ptr<XWendlemooreParameters> copy =
        boost::dynamic_pointer_cast<XWendlemooreParameters>(original.Clone());
    ASSERT_TRUE(copy);
    EXPECT_NE(&original, copy.get());
    EXPECT_EQ(12.5f, copy->GetRadius());
    EXPECT_EQ(0.75f, copy->GetAmount());
    EXPECT_EQ(3.0f, copy->GetThirdValue());
    EXPECT_EQ(1.0f, copy->GetFlag());
}

TEST(XWendlemooreParameters, ScaledForLevelScalesOnlyTheRadius)
{
    const XWendlemooreParameters original(60.0f, 0.3f, 0.5f, 1.0f);
    // Level -2 divides the radius by 2^2 = 4, so 60 becomes 15; level 0 leaves it at 60.
    const boost::shared_ptr<XWendlemooreParameters> quarter = original.ScaledForLevel(-2);
    EXPECT_EQ(15.0f, quarter->GetRadius());
    EXPECT_EQ(0.3f, quarter->GetAmount());
    EXPECT_EQ(0.5f, quarter->GetThirdValue());
    EXPECT_EQ(1.0f, quarter->GetFlag());
    EXPECT_EQ(60.0f, original.ScaledForLevel(0)->GetRadius());
    // The original still holds 60 after both calls, so ScaledForLevel returns a new object each
    // time.
    EXPECT_EQ(60.0f, original.GetRadius());
}

// Values the dialog cannot produce (an edited registry) are brought back into
// its ranges; a radius of 512/3 or more would otherwise leave tiles of no size.
// A value that is not a finite number takes its default.
struct StoredValueCase
{
    // The value written to the holder, followed by the value expected back after restoring.
    float storedRadius;
    float storedAmount;
    float radius;
    float amount;
};

class XWendlemooreParametersStoredRange : public testing::TestWithParam<StoredValueCase>
{
};

TEST_P(XWendlemooreParametersStoredRange, KeepsTheDialogsRanges)
{
    const StoredValueCase c = GetParam();
    const boost::shared_ptr<XWendlemooreParameters> restored =
        Restored(*StoredSettings(c.storedRadius, c.storedAmount, 0.5f, false));
    EXPECT_EQ(c.radius, restored->GetRadius());
    EXPECT_EQ(c.amount, restored->GetAmount());
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInfinity = std::numeric_limits<float>::infinity();

// The radius is clamped to [0, 100] and the amount to [0, 1]. A radius of 170.7, just above 512/3
// ≈ 170.67, becomes 100; an amount of 1.5 becomes 1; -5 and -0.2 become 0. Infinities of either
// sign and NaN take the defaults 60 and 0.3, not the bounds.
INSTANTIATE_TEST_SUITE_P(
    Cases, XWendlemooreParametersStoredRange,
    testing::Values(StoredValueCase{100.0f, 1.0f, 100.0f, 1.0f}, StoredValueCase{0.0f, 0.0f, 0.0f, 0.0f},
                    StoredValueCase{33.4f, 0.6f, 33.4f, 0.6f}, StoredValueCase{170.7f, 0.3f, 100.0f, 0.3f},
                    StoredValueCase{1000.0f, 1.5f, 100.0f, 1.0f}, StoredValueCase{kInfinity, -kInfinity, 60.0f, 0.3f},
                    StoredValueCase{-5.0f, -0.2f, 0.0f, 0.0f}, StoredValueCase{kNaN, kNaN, 60.0f, 0.3f}));

TEST(XWendlemooreParameters, MissingOrMistypedKeysRaiseTheDataHolderError)
{
    boost::shared_ptr<XDataHolder> holder = StoredSettings(60.0f, 0.3f, 0.5f, false);
    // With key 2 removed, restoring reads a missing key, and the holder's exception passes through
    // instead of falling back to a default.
    holder->Remove(2);
    try
    {
        Restored(*holder);
        FAIL() << "no exception";
    }
    catch (const XDataHolderException& e)
    {
        EXPECT_EQ(XDataHolderException::kNoSuchKey, e.GetCode());
        EXPECT_TRUE(IsLocatedText(e.GetDescription(),
                                  "information was requested with a key that has no corresponding storage entry",
                                  "XDataHolderUsingMap.cpp"));
    }

    // Key 2 now exists but holds a double, while restoring reads a float, so the error becomes a
    // type mismatch.
    holder->SetDouble(2, 0.5);
    try
    {
        Restored(*holder);
        FAIL() << "no exception";
    }
    catch (const XDataHolderException& e)
    {
        EXPECT_EQ(XDataHolderException::kTypeMismatch, e.GetCode());
        EXPECT_TRUE(IsLocatedText(e.GetDescription(), "information requested did not match the type asked for",
                                  "XDataHolderUsingMap.cpp"));
    }
}
