// The algorithm's tile processing at a reduced level (as the dialog's preview
// runs it), linked into the test and fed by the stand-in host's pixel exchange.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "HostCodes.h"
#include "HostDocument.h"
#include "PixelExchange.h"
#include "XOrvistrandAlgorithm.h"
#include "XPSFilterRecordLock.h"
#include "XPSPixelMap.h"
#include "XWendlemooreParameters.h"

namespace
{
PixelExchange* exchange = nullptr;

PSOSErr PS_HOST_API AdvanceState()
{
    return exchange->Advance();
}

// A 200 x 120 grey document with shadows, and a record through which the
// framework's locks ask the host for its pixels.
class XOrvistrandAlgorithmAtLevel : public testing::Test
{
protected:
    XOrvistrandAlgorithmAtLevel() : document(200, 120, 1, 1), record()
    {
        for (int y = 0; y < document.Height(); ++y)
            for (int x = 0; x < document.Width(); ++x)
                document.SetSample(x, y, 0, uint16_t((x * 7 + y * 3) % 200 * (x + 20) / 220));
    }

    ~XOrvistrandAlgorithmAtLevel() override { exchange = nullptr; }

    // Serves `served` through a fresh record, which the returned lock holds.
    XPSFilterRecordLock* Serve(const HostDocument& served)
    {
        lock.reset();
        output.reset(new HostDocument(served));
        record = FilterRecord();
        record.imageSize = PSPoint{int16_t(served.Height()), int16_t(served.Width())};
        record.planes = 1;
        record.filterRect = PSRect{0, 0, int16_t(served.Height()), int16_t(served.Width())};
        record.imageMode = kPSModeGrayScale;
        record.advanceState = AdvanceState;
        record.inputRate = kPSFixedOne;
        record.maskRate = kPSFixedOne;
        pixels.reset(new PixelExchange(served, *output, record));
        exchange = pixels.get();
        lock.reset(new XPSFilterRecordLock(&record, kPSSelectorStart));
        return lock.get();
    }

    // The tile `region` filtered at a level, as 8-bit grey samples.
    std::vector<unsigned char> Filtered(const XMathRect& region, int level, float radius, float amount)
    {
        std::vector<unsigned char> result(std::size_t(region.Width()) * region.Height(), 0);
        XPSPixelMap map(region, kPSModeGrayScale, result.data());
        XWendlemooreParameters parameters(radius, amount, 0.5f, 0.0f);
        algorithm.ProcessTile(map, level, parameters, true);
        return result;
    }

    // The document at level -1, reduced here rather than by the host: each sample the mean
    // of its 2 x 2 block, halves rounded up.
    HostDocument HalfSize() const
    {
        HostDocument half(document.Width() / 2, document.Height() / 2, 1, 1);
        for (int y = 0; y < half.Height(); ++y)
            for (int x = 0; x < half.Width(); ++x)
            {
                const int sum = document.Sample(2 * x, 2 * y, 0) + document.Sample(2 * x + 1, 2 * y, 0) +
                                document.Sample(2 * x, 2 * y + 1, 0) + document.Sample(2 * x + 1, 2 * y + 1, 0);
                half.SetSample(x, y, 0, std::uint16_t((sum + 2) / 4));
            }
        return half;
    }

    HostDocument document;
    XOrvistrandAlgorithm algorithm;
    std::unique_ptr<HostDocument> output;
    FilterRecord record;
    std::unique_ptr<PixelExchange> pixels;
    std::unique_ptr<XPSFilterRecordLock> lock;
};
}

// Radius 0 and amount 0.3 make each brightness x of the level's image (x + 1e-6)^0.7.
TEST_F(XOrvistrandAlgorithmAtLevel, ReadsTheImageAtTheTilesLevel)
{
    Serve(document);
    // The region at level -1 reaches the image's right edge (100 pixels wide there).
    const XMathRect region = {30, 10, 100, 50};
    const std::vector<unsigned char> result = Filtered(region, -1, 0.0f, 0.3f);
    const HostDocument reduced = HalfSize();
    int largest = 0;
    for (int y = region.y0; y < region.y1; ++y)
        for (int x = region.x0; x < region.x1; ++x)
        {
            const double expected = std::trunc(255.0 * std::pow(reduced.Sample(x, y, 0) / 255.0 + 1e-6, 0.7));
            const int filtered = result[std::size_t(y - region.y0) * region.Width() + (x - region.x0)];
            largest = std::max(largest, std::abs(int(expected) - filtered));
        }
    EXPECT_LE(largest, 1);
}

// At level -1 the radius of the settings is halved: filtering the half-size image
// with radius 60 at level -1 equals filtering that image itself with radius 30.
TEST_F(XOrvistrandAlgorithmAtLevel, ScalesTheRadiusToTheLevel)
{
    Serve(document);
    const XMathRect region = {10, 5, 90, 55};
    const std::vector<unsigned char> atLevel = Filtered(region, -1, 60.0f, 0.6f);
    const HostDocument halfSize = HalfSize();
    Serve(halfSize);
    EXPECT_EQ(Filtered(region, 0, 30.0f, 0.6f), atLevel);
    EXPECT_NE(Filtered(region, 0, 60.0f, 0.6f), atLevel);
}
