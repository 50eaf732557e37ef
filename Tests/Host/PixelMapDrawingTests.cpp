/*
 * Tests DrawPixelMap, which draws a source rectangle of a PSPixelMap into a GDI device context at
 * a destination top and left, with the rectangle given in the map's own bounds coordinates. The
 * drawing tests select a 16 x 16 bitmap into a memory DC and read pixels back with GetPixel. The
 * last test checks the refusals with no DC at all.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "HostCodes.h"
#include "PixelMapDrawing.h"

namespace
{
// A 4 x 3 RGB map over bounds {top 10, left 20}: pixel (x, y) = (10 x, 20 y, 7).
struct RgbMap
{
    RgbMap() : pixels(4 * 3 * 3), map()
    {
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
            {
                // Sample offset is (y * 4 + x) * 3 + plane, which matches the rowBytes 12,
                // colBytes 3 and planeBytes 1 set below.
                pixels[(y * 4 + x) * 3 + 0] = uint8_t(10 * x);
                pixels[(y * 4 + x) * 3 + 1] = uint8_t(20 * y);
                pixels[(y * 4 + x) * 3 + 2] = 7;
            }
        map.version = 1;
        map.bounds = PSVRect{10, 20, 13, 24};
        map.imageMode = kPSModeRGBColor;
        map.rowBytes = 12;
        map.colBytes = 3;
        map.planeBytes = 1;
        map.baseAddr = pixels.data();
    }
    std::vector<uint8_t> pixels;
    PSPixelMap map;
};
}

TEST(PixelMapDrawingTest, DrawsTheSourceRectangleAtTheDestination)
{
    RgbMap rgb;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
    HGDIOBJ old = SelectObject(memory, bitmap);

    const PSVRect source = {11, 21, 13, 23}; // pixels (1..2, 1..2) of the map
    // The destination arguments are top then left: map pixel (1, 1) lands at x 3, y 5, and pixel
    // (2, 2) at x 4, y 6.
    ASSERT_EQ(kPSNoErr, DrawPixelMap(&rgb.map, &source, 5, 3, memory));
    EXPECT_EQ(RGB(10, 20, 7), GetPixel(memory, 3, 5));
    EXPECT_EQ(RGB(20, 40, 7), GetPixel(memory, 4, 6));

    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

TEST(PixelMapDrawingTest, MapWithoutStepsRepeatsItsOneSample)
{
    // A grey map of any size over one byte: the filters paint black margins so.
    uint8_t sample = 40;
    // With all steps left at zero, every pixel reads the single byte, so the bounds can be far
    // larger than the storage.
    PSPixelMap map = {};
    map.version = 1;
    map.bounds = PSVRect{-5, -8, 100, 200};
    map.imageMode = kPSModeGrayScale;
    map.baseAddr = &sample;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
    HGDIOBJ old = SelectObject(memory, bitmap);

    const PSVRect source = {-5, -8, 5, 2};
    // The 10 x 10 source drawn at top 3, left 4 covers x 4..13 and y 3..12.
    ASSERT_EQ(kPSNoErr, DrawPixelMap(&map, &source, 3, 4, memory));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(x >= 4 && x < 14 && y >= 3 && y < 13 ? RGB(40, 40, 40) : RGB(0, 0, 0), GetPixel(memory, x, y))
                << x << ", " << y;

    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

TEST(PixelMapDrawingTest, RefusesWhatItCannotDraw)
{
    RgbMap rgb;
    const PSVRect inside = {10, 20, 11, 21};
    const PSVRect outside = {10, 20, 14, 21};
    const PSVRect empty = {10, 20, 10, 21};
    // outside ends at bottom 14, past the map's bottom of 13; empty has its top equal to its
    // bottom.
    EXPECT_EQ(kPSNoErr, DrawPixelMap(&rgb.map, &inside, 0, 0, nullptr));
    EXPECT_EQ(kPSParamErr, DrawPixelMap(&rgb.map, &outside, 0, 0, nullptr));
    EXPECT_EQ(kPSParamErr, DrawPixelMap(&rgb.map, &empty, 0, 0, nullptr));
    EXPECT_EQ(kPSParamErr, DrawPixelMap(nullptr, &inside, 0, 0, nullptr));
    EXPECT_EQ(kPSParamErr, DrawPixelMap(&rgb.map, nullptr, 0, 0, nullptr));
    rgb.map.imageMode = kPSModeRGB48;
    EXPECT_EQ(kPSParamErr, DrawPixelMap(&rgb.map, &inside, 0, 0, nullptr))
        << "16-bit maps are converted by the filter first";
}
