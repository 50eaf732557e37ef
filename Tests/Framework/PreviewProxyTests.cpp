// The geometry of a preview pane, and what it draws through the host's real display
// callback into a bitmap, checked pixel by pixel against the image it holds.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include <windows.h>

#include "FakeFilterRecord.h"
#include "HostCodes.h"
#include "PixelMapDrawing.h"
#include "XAssertionFailedException.h"
#include "XPSFilterRecordLock.h"
#include "XPSLevel.h"
#include "XPSLockedPixelBuffer.h"
#include "XPSProxy.h"

namespace
{
// Adapts DrawPixelMap to the record's displayPixels signature, so panes draw through the same
// callback a host would offer.
PSOSErr PS_HOST_API DisplayThroughHost(const PSPixelMap* source, const PSVRect* srcRect, int32_t dstRow, int32_t dstCol,
                                       void* platformContext)
{
    return DrawPixelMap(source, srcRect, dstRow, dstCol, platformContext);
}

// A host call in progress over an image of the given size, filtered as a whole, with the
// stand-in host's display callback.
struct HostCall
{
    // The filter rectangle covers the whole image. The sizes go through int16_t, which is ample
    // for the images here. The host is declared before the lock, so the lock is destroyed first
    // and the record outlives it.
    HostCall(int width, int height)
    {
        host.record.imageSize.h = int16_t(width);
        host.record.imageSize.v = int16_t(height);
        host.record.filterRect.right = int16_t(width);
        host.record.filterRect.bottom = int16_t(height);
        host.record.displayPixels = DisplayThroughHost;
        lock.reset(new XPSFilterRecordLock(&host.record, kPSSelectorStart));
    }

    FakeHost host;
    std::unique_ptr<XPSFilterRecordLock> lock;
};

// The zoom level is set last because clamping depends on the minimum level. That minimum follows
// from the display and image rectangles, so they must be in place first.
XPSProxy MakePane(const XMathRect& display, int imageWidth, int imageHeight, int level)
{
    XPSProxy pane;
    pane.SetDisplayRect(display);
    pane.SetImageRect(XMathRect{0, 0, imageWidth, imageHeight});
    pane.SetZoomLevelClamped(level);
    return pane;
}

// A 32-bit bitmap selected into a memory context, filled with a marker colour.
class Canvas
{
public:
    static const uint32_t kMarker = 0x123456;

    // A negative biHeight makes the DIB top-down, so bits[y * width + x] is row y counted from the
    // top. The marker fill shows every pixel that Draw left untouched.
    Canvas(int width, int height) : width(width), context(CreateCompatibleDC(0))
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap = CreateDIBSection(context, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), 0, 0);
        old = SelectObject(context, bitmap);
        std::fill(bits, bits + width * height, kMarker);
    }
    ~Canvas()
    {
        SelectObject(context, old);
        DeleteObject(bitmap);
        DeleteDC(context);
    }

    HDC Context() const { return context; }
    // 0xRRGGBB.
    uint32_t At(int x, int y) const
    {
        // GdiFlush pushes pending GDI drawing into the DIB bits before they are read. Masking
        // drops the unused top byte of each 32-bit pixel.
        GdiFlush();
        return bits[y * width + x] & 0xFFFFFF;
    }

private:
    int width;
    HDC context;
    HBITMAP bitmap;
    HGDIOBJ old;
    uint32_t* bits;
};

// R = x mod 256, G = y mod 256, B = 7 over {0, 0, width, height}, 8-bit (mode 3) or 16-bit
// (mode 11, 128 times these).
XPSPixelBuffer CoordinateImage(int width, int height, int mode)
{
    // Each pixel carries its own coordinates, so a check can tell which image pixel landed where.
    // For example, 16-bit x = 200 is stored as 25600. The sample address works out the same for
    // interleaved and planar layouts.
    XPSLockedPixelBuffer image(XMathRect{0, 0, width, height}, mode);
    const XPSPixelMap map = image.GetPixelMap();
    const bool wide = mode == kXPSRGB48Mode;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const int samples[] = {x % 256, y % 256, 7};
            for (int plane = 0; plane < 3; ++plane)
            {
                unsigned char* sample = static_cast<unsigned char*>(map.baseAddr) + y * map.rowBytes +
                                        x * map.colBytes + plane * map.planeBytes;
                if (wide)
                    *reinterpret_cast<unsigned short*>(sample) = static_cast<unsigned short>(samples[plane] * 128);
                else
                    *sample = static_cast<unsigned char>(samples[plane]);
            }
        }
    return image;
}
}

// The minimum is the largest power-of-two reduction at which the image fits the pane, never above
// 100%. For 3000 x 2000 in 300 x 250, 1/8 gives 375 wide, which is too wide, while 1/16 gives
// 187.5 x 125, so the level is -4. 301 wide already needs -1, 2400 / 8 = 300 fits exactly at -3,
// and 100 x 80 stays at 0.
TEST(PreviewProxy, MinimumZoomLevelFitsTheWholeImage)
{
    HostCall call(3000, 2000);
    const struct
    {
        int imageWidth, imageHeight, paneWidth, paneHeight;
        int level;
    } cases[] = {{3000, 2000, 300, 250, -4}, {100, 80, 300, 250, 0},   {600, 400, 300, 250, -1},
                 {300, 250, 300, 250, 0},    {301, 250, 300, 250, -1}, {2400, 250, 300, 250, -3}};
    for (const auto& c : cases)
    {
        XPSProxy pane = MakePane(XMathRect{0, 0, c.paneWidth, c.paneHeight}, c.imageWidth, c.imageHeight, 0);
        EXPECT_EQ(c.level, pane.GetMinimumZoomLevel()) << c.imageWidth << " x " << c.imageHeight;
        pane.SetZoomLevelClamped(-20);
        EXPECT_EQ(c.level, pane.GetZoomLevel()) << "below the minimum";
        pane.SetZoomLevelClamped(7);
        EXPECT_EQ(3, pane.GetZoomLevel()) << "above 800%";
    }
}

// The pane is 300 wide and the image 100, so the view is offset by -(300 - 100) / 2 = -100 from
// the image. The centre stays at the image's middle, 50.
TEST(PreviewProxy, ImageNarrowerThanThePaneIsPinnedToTheMiddle)
{
    HostCall call(100, 80);
    XPSProxy pane = MakePane(XMathRect{0, 0, 300, 80}, 100, 80, 0);
    EXPECT_EQ(50.0f, pane.GetCentre()[0]);
    const XMathRect view = pane.GetViewRect();
    EXPECT_EQ(-100, view.x0);
    EXPECT_EQ(200, view.x1);
    // Dragging cannot move it.
    pane.MoveViewBy(-40, 0);
    EXPECT_EQ(-100, pane.GetViewRect().x0);
}

// The view is clamped to the image: x0 at most 400 - 100 = 300 and y0 at least 0. The later move
// of (-30, 20) stays inside, giving (270, 20).
TEST(PreviewProxy, DragStopsAtTheImageEdge)
{
    HostCall call(400, 300);
    XPSProxy pane = MakePane(XMathRect{0, 0, 100, 100}, 400, 300, 0);
    pane.MoveViewBy(1000, -1000);
    const XMathRect view = pane.GetViewRect();
    EXPECT_EQ(300, view.x0);
    EXPECT_EQ(0, view.y0);
    pane.MoveViewBy(-30, 20);
    EXPECT_EQ(270, pane.GetViewRect().x0);
    EXPECT_EQ(20, pane.GetViewRect().y0);
}

TEST(PreviewProxy, RectanglesBetweenLevels)
{
    // Inward rounding keeps only whole pixels: -101/2 becomes -50, 101/2 becomes 50, 1/2 becomes 1
    // and 81/2 becomes 40. A zero-width rectangle asserts.
    const XMathRect divided = DivideRectInward(XMathRect{-101, 1, 101, 81}, 2, 2);
    EXPECT_EQ((XMathRect{-50, 1, 50, 40}), divided);
    EXPECT_THROW(DivideRectInward(XMathRect{1, 0, 1, 5}, 2, 2), XAssertionFailedException)
        << "narrower than the divisor";
    // Outward rounding covers every touched pixel: -50.5 becomes -51, 50.5 becomes 51, 0.5 becomes
    // 0 and 40.5 becomes 41.
    EXPECT_EQ((XMathRect{-51, 0, 51, 41}), DivideRectOutward(XMathRect{-101, 1, 101, 81}, 2, 2));

    // An enlarged pane's region covers every pixel its view touches.
    HostCall call(600, 400);
    // At 200% the image is 1200 x 800 with its centre at (600, 400). The view starts at 600 -
    // 112.5 = 487.5, rounded down to 487, and 400 - 82.5 = 317.5, rounded down to 317. Halved
    // outward, (487, 317, 712, 482) becomes (243, 158, 356, 241).
    const XPSProxy pane = MakePane(XMathRect{0, 0, 225, 165}, 600, 400, 1);
    EXPECT_EQ((XMathRect{487, 317, 712, 482}), pane.GetViewRect());
    EXPECT_EQ((XMathRect{243, 158, 356, 241}), pane.RectAtZoom(0));
}

TEST(PreviewProxy, DrawsTheHeldImageAtEveryLevelWithBlackBeyondIt)
{
    const int kImageWidth = 100;
    const int kImageHeight = 80;
    const XMathRect display = {5, 6, 45, 36};
    HostCall call(kImageWidth, kImageHeight);
    struct Case
    {
        int paneLevel;
        int mode;
    };
    // Reduced by a strided view (with black margins: the image is smaller than the pane at
    // 25%), shown as it is, enlarged; 16-bit images through the 8-bit conversion.
    const Case cases[] = {{-2, kXPSRGBMode},   {0, kXPSRGBMode},   {2, kXPSRGBMode},
                          {-2, kXPSRGB48Mode}, {0, kXPSRGB48Mode}, {1, kXPSRGB48Mode}};
    // A fresh canvas per case keeps each case's marker check independent of earlier drawing.
    for (const Case& c : cases)
    {
        Canvas canvas(60, 50);
        XPSProxy pane = MakePane(display, kImageWidth, kImageHeight, c.paneLevel);
        pane.SetImage(CoordinateImage(kImageWidth, kImageHeight, c.mode), 0);
        pane.Draw(canvas.Context());

        // For example, at level -2 the scale is 0.25, so viewX = floor(12.5 - 20) = -8. Display
        // pixel x = 5 then maps to image x = floor(-8 / 0.25) = -32, which is outside the image
        // and so black.
        const double scale = std::ldexp(1.0, c.paneLevel);
        // The view is centred on the image's middle (50, 40).
        const int viewX = int(std::floor(50 * scale - 20));
        const int viewY = int(std::floor(40 * scale - 15));
        std::ostringstream differences;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 60; ++x)
            {
                uint32_t expected = Canvas::kMarker;
                if (x >= display.x0 && x < display.x1 && y >= display.y0 && y < display.y1)
                {
                    const double imageX = std::floor((viewX + x - display.x0) / scale);
                    const double imageY = std::floor((viewY + y - display.y0) / scale);
                    expected = 0;
                    if (imageX >= 0 && imageX < kImageWidth && imageY >= 0 && imageY < kImageHeight)
                    {
                        // Shifting each sample in turn builds 0xRRGGBB as At returns it. A 16-bit
                        // sample scales back to 8 bits by 255/32768, so x = 100 (stored as 12800)
                        // is expected as 99.
                        const int samples[] = {int(imageX) % 256, int(imageY) % 256, 7};
                        for (int sample : samples)
                            expected = expected << 8 | (c.mode == kXPSRGB48Mode ? uint32_t(sample * 128 * 255 / 32768)
                                                                                : uint32_t(sample));
                    }
                }
                // Only the first differing pixel is written, which keeps the failure message
                // short.
                if (canvas.At(x, y) != expected && differences.str().empty())
                    differences << "(" << x << ", " << y << ") shows " << std::hex << canvas.At(x, y) << " for "
                                << expected;
            }
        EXPECT_EQ("", differences.str()) << "pane level " << c.paneLevel << ", mode " << c.mode;
    }
}
