// The algorithm's tile processing at a reduced level (as the dialog's preview
// runs it), linked into the test and fed by the stand-in host's pixel exchange.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "HostCodes.h"
#include "HostDocument.h"
#include "PixelExchange.h"
#include "XOrvistrandAlgorithm.h"
#include "XPSFilterRecordLock.h"
#include "XPSInputImageLock.h"
#include "XPSPixelMapFunctions.h"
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
        XOrvistrandAlgorithmAtLevel()
            : document(200, 120, 1, 1), record()
        {
            for (int y = 0; y < document.Height(); ++y)
                for (int x = 0; x < document.Width(); ++x)
                    document.SetSample(x, y, 0, uint16_t((x * 7 + y * 3) % 200 * (x + 20) / 220));
        }

        ~XOrvistrandAlgorithmAtLevel() override
        {
            exchange = nullptr;
        }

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

        // The input at a level, as the locks deliver it.
        static std::vector<unsigned char> Input(const XMathRect& region, int level)
        {
            std::vector<unsigned char> samples(std::size_t(region.Width()) * region.Height(), 0);
            XPSInputImageLock input(region, level);
            ConvertPixelMap(input.GetPixelMap(), XPSPixelMap(region, kPSModeGrayScale, samples.data()));
            return samples;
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
    const std::vector<unsigned char> reduced = Input(region, -1);
    int largest = 0;
    for (std::size_t i = 0; i < result.size(); ++i)
    {
        const double expected = std::trunc(255.0 * std::pow(reduced[i] / 255.0 + 1e-6, 0.7));
        largest = std::max(largest, std::abs(int(expected) - int(result[i])));
    }
    EXPECT_LE(largest, 1);
    // The level's image is not the full one.
    EXPECT_NE(document.Sample(30, 10, 0), reduced[0]);
}

// At level -1 the radius of the settings is halved: filtering the half-size image
// with radius 60 at level -1 equals filtering that image itself with radius 30.
TEST_F(XOrvistrandAlgorithmAtLevel, ScalesTheRadiusToTheLevel)
{
    Serve(document);
    const XMathRect region = {10, 5, 90, 55};
    const std::vector<unsigned char> atLevel = Filtered(region, -1, 60.0f, 0.6f);
    const std::vector<unsigned char> reducedImage = Input({0, 0, 100, 60}, -1);

    HostDocument halfSize(100, 60, 1, 1);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            halfSize.SetSample(x, y, 0, reducedImage[std::size_t(y) * 100 + x]);
    Serve(halfSize);
    EXPECT_EQ(Filtered(region, 0, 30.0f, 0.6f), atLevel);
    EXPECT_NE(Filtered(region, 0, 60.0f, 0.6f), atLevel);
}
