/*
 * Checks XMathVector<3, float> as a colour element: three floats with no padding, so an array of
 * them reads as a flat float array, zero-initialised by empty braces, with component-wise
 * arithmetic and scalars on either side.
 */
#include <gtest/gtest.h>

#include "XMathVector.h"

typedef XMathVector<3, float> Colour;

// Colour rasters are arrays of components: an element is exactly three floats.
TEST(MathVectorTest, ColourIsThreePackedFloats)
{
    // 3 floats of 4 bytes each.
    EXPECT_EQ(12u, sizeof(Colour));
    Colour pixels[2] = {{0.1f, 0.2f, 0.3f}, {0.4f, 0.5f, 0.6f}};
    const float* components = &pixels[0][0];
    // Index 3 is the first component of the second element, so the elements lie back to back.
    EXPECT_EQ(0.4f, components[3]);
    EXPECT_EQ(0.6f, components[5]);
    const Colour zero = {};
    EXPECT_EQ((Colour{0.0f, 0.0f, 0.0f}), zero);
}

TEST(MathVectorTest, ComponentwiseArithmetic)
{
    const Colour a = {1.0f, 2.0f, 3.0f};
    const Colour b = {0.5f, -1.0f, 4.0f};
    EXPECT_EQ((Colour{1.5f, 1.0f, 7.0f}), a + b);
    EXPECT_EQ((Colour{0.5f, 3.0f, -1.0f}), a - b);
    EXPECT_EQ((Colour{2.0f, 4.0f, 6.0f}), a * 2.0f);
    EXPECT_EQ((Colour{0.5f, 1.0f, 1.5f}), 0.5f * a);
    Colour c = a;
    c += b;
    c -= a;
    c *= -2.0f;
    // Traced: a + b = {1.5, 1, 7}, minus a gives {0.5, -1, 4}, times -2 gives {-1, 2, -8}.
    EXPECT_EQ((Colour{-1.0f, 2.0f, -8.0f}), c);
    EXPECT_NE(a, b);
}
