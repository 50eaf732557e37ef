/*
 * Checks XMathRect and XMathRectInt: half-open extents from the fields x0, y0, x1, y1, the empty
 * and inverted tests, FromCorners asserting on corners out of order, and CentredSubRect's
 * placement and its assertion on rectangles larger than the size. Each expected assertion is an
 * XAssertionFailedException whose description is located in XMathRect.h.
 */
#include <gtest/gtest.h>

#include "LocatedFailure.h"
#include "XMathRect.h"

namespace
{
void ExpectRectAssertion(const XAssertionFailedException& caught)
{
    // Every rectangle assertion here must carry the generic assertion text and name XMathRect.h as
    // its source.
    EXPECT_TRUE(IsLocatedText(caught.GetDescription(), "An assertion failed.", "XMathRect.h"));
}
}

TEST(MathRectTest, FieldsAndExtents)
{
    // Brace order is x0, y0, x1, y1, so the width is 110 - 10 = 100 and the height 70 - 20 = 50.
    const XMathRect r = {10, 20, 110, 70};
    EXPECT_EQ(100, r.Width());
    EXPECT_EQ(50, r.Height());
    // Low and High index the axes: Low(0) is x0 and High(1) is y1.
    EXPECT_EQ(10, r.Low(0));
    EXPECT_EQ(70, r.High(1));
    EXPECT_EQ((XMathVector<2, int>{10, 20}), r.LowCorner());
    EXPECT_EQ((XMathVector<2, int>{110, 70}), r.HighCorner());
    EXPECT_EQ(r, XMathRect::FromCorners(r.LowCorner(), r.HighCorner()));
    EXPECT_NE(r, (XMathRect{10, 20, 110, 71}));
}

TEST(MathRectTest, EmptyAndInverted)
{
    const struct
    {
        XMathRect rect;
        bool empty;
        bool inverted;
    } cases[] = {
        {{0, 0, 10, 10}, false, false}, {{5, 0, 5, 10}, true, false}, {{0, 5, 10, 5}, true, false},
        {{6, 0, 5, 10}, true, true},    {{0, 6, 10, 5}, true, true},  {{-10, -10, -5, -5}, false, false},
    };
    for (const auto& testCase : cases)
    {
        const XMathRect& r = testCase.rect;
        EXPECT_EQ(testCase.empty, r.IsEmpty()) << r.x0 << "," << r.y0 << "," << r.x1 << "," << r.y1;
        EXPECT_EQ(testCase.inverted, r.IsInverted()) << r.x0 << "," << r.y0 << "," << r.x1 << "," << r.y1;
    }
}

TEST(MathRectTest, FromCornersFailsForCornersOutOfOrder)
{
    const XMathVector<2, int> origin = {0, 0};
    // Equal corners are accepted and give an empty rectangle.
    EXPECT_EQ((XMathRect{0, 0, 0, 0}), XMathRect::FromCorners(origin, origin));
    // Each case puts only one axis out of order, so each axis is checked on its own.
    for (const XMathVector<2, int>& high : {XMathVector<2, int>{-1, 5}, XMathVector<2, int>{5, -1}})
    {
        try
        {
            XMathRect::FromCorners(origin, high);
            // ADD_FAILURE rather than FAIL, so the loop still tries the other corner.
            ADD_FAILURE() << "no assertion for " << high[0] << "," << high[1];
        }
        catch (const XAssertionFailedException& caught)
        {
            ExpectRectAssertion(caught);
        }
    }
}

TEST(MathRectTest, ThreeDimensionalBox)
{
    typedef XMathRectInt<3, int> Box;
    // The third axis adds z0 and z1; this box spans 4 x 4 x 3.
    const Box box = Box::FromCorners(XMathVector<3, int>{0, 1, 0}, XMathVector<3, int>{4, 5, 3});
    EXPECT_EQ(0, box.x0);
    EXPECT_EQ(1, box.y0);
    EXPECT_EQ(3, box.z1);
    EXPECT_EQ(3, box.High(2));
    EXPECT_FALSE(box.IsEmpty());
    try
    {
        // Only the third axis is out of order, 3 above 2.
        Box::FromCorners(XMathVector<3, int>{0, 0, 3}, XMathVector<3, int>{4, 5, 2});
        FAIL() << "no assertion for an inverted plane axis";
    }
    catch (const XAssertionFailedException& caught)
    {
        ExpectRectAssertion(caught);
    }
}

TEST(MathRectTest, CentredSubRectTruncatesTowardZero)
{
    const XMathVector<2, int> eight = {8, 8};
    // The low corner is (x0 + x1 - size) / 2: here (0 + 5 - 8) / 2 = -1 after truncation, and the
    // high corner is that plus 8.
    EXPECT_EQ((XMathRect{-1, -1, 7, 7}), CentredSubRect(XMathRect{0, 0, 5, 5}, eight));
    // (10 + 15 - 8) / 2 = 8, giving 8 to 16.
    EXPECT_EQ((XMathRect{8, 8, 16, 16}), CentredSubRect(XMathRect{10, 10, 15, 15}, eight));
    // (-5 + 0 - 8) / 2 truncates to -6; floor division would give -7.
    EXPECT_EQ((XMathRect{-6, -1, 2, 7}), CentredSubRect(XMathRect{-5, 0, 0, 5}, eight));
    // A rectangle exactly the size gives itself back.
    EXPECT_EQ((XMathRect{0, 0, 512, 512}), CentredSubRect(XMathRect{0, 0, 512, 512}, XMathVector<2, int>{512, 512}));
}

TEST(MathRectTest, CentredSubRectMustEncloseTheRectangle)
{
    // One pixel over 512 on either axis must fail.
    for (const XMathRect& tooLarge : {XMathRect{0, 0, 513, 10}, XMathRect{0, 0, 10, 513}})
    {
        try
        {
            CentredSubRect(tooLarge, XMathVector<2, int>{512, 512});
            ADD_FAILURE() << "no assertion for " << tooLarge.x1 << " x " << tooLarge.y1;
        }
        catch (const XAssertionFailedException& caught)
        {
            ExpectRectAssertion(caught);
        }
    }
}
