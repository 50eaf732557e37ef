#include <gtest/gtest.h>

#include <cstring>

#include "HostCodes.h"
#include "PixelExchange.h"

namespace
{
// A document whose every sample names its place: x + 10 y + 1000 plane (16-bit, so all fit),
// and the record a filter fills.
class PixelExchangeTest : public ::testing::Test
{
protected:
    PixelExchangeTest()
        : source_(MakeDocument(40, 30, 3, 2)), destination_(source_), record_(), exchange_(source_, destination_, record_)
    {
        record_.inputRate = kPSFixedOne;
        record_.maskRate = kPSFixedOne;
    }

    static HostDocument MakeDocument(int width, int height, int planes, int bytesPerSample)
    {
        HostDocument document(width, height, planes, bytesPerSample);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int plane = 0; plane < planes; ++plane)
                    document.SetSample(x, y, plane, uint16_t((x + 10 * y + 1000 * plane) % (bytesPerSample == 1 ? 256 : 32769)));
        return document;
    }

    void AskInput(PSRect rect, int16_t lo, int16_t hi, PSFixed rate = kPSFixedOne)
    {
        record_.inRect = rect;
        record_.inLoPlane = lo;
        record_.inHiPlane = hi;
        record_.inputRate = rate;
    }

    void AskOutput(PSRect rect, int16_t lo, int16_t hi)
    {
        record_.outRect = rect;
        record_.outLoPlane = lo;
        record_.outHiPlane = hi;
    }

    uint16_t Input16(int column, int row, int plane) const
    {
        uint16_t value;
        std::memcpy(&value,
                    static_cast<const uint8_t*>(record_.inData) + row * record_.inRowBytes +
                        column * record_.inColumnBytes + plane * record_.inPlaneBytes,
                    sizeof value);
        return value;
    }

    void WriteOutput16(int column, int row, int plane, uint16_t value)
    {
        std::memcpy(static_cast<uint8_t*>(record_.outData) + row * record_.outRowBytes +
                        column * record_.outColumnBytes + plane * record_.outPlaneBytes,
                    &value, sizeof value);
    }

    HostDocument source_;
    HostDocument destination_;
    FilterRecord record_;
    PixelExchange exchange_;
};

const PSRect kEmpty = {0, 0, 0, 0};
}

TEST_F(PixelExchangeTest, ServesTheAskedPlanesInterleavedWithTheirSteps)
{
    AskInput(PSRect{5, 10, 8, 14}, 1, 2);  // rows 5..7, columns 10..13, green and blue
    ASSERT_EQ(kPSNoErr, exchange_.Advance());
    EXPECT_EQ(2, record_.inPlaneBytes);
    EXPECT_EQ(4, record_.inColumnBytes);
    EXPECT_EQ(16, record_.inRowBytes);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            for (int plane = 0; plane < 2; ++plane)
                EXPECT_EQ(source_.Sample(10 + column, 5 + row, 1 + plane), Input16(column, row, plane));
    EXPECT_EQ(nullptr, record_.outData);
    EXPECT_EQ(nullptr, record_.maskData);
}

TEST_F(PixelExchangeTest, ReducedRatesServeBoxAveragesInLevelCoordinates)
{
    // At rate 2.0 pixel (3, 2) covers full-resolution columns 6, 7 and rows 4, 5:
    // mean of 46, 47, 56, 57 = 51.5, rounded up.
    AskInput(PSRect{2, 3, 3, 4}, 0, 0, 2 * kPSFixedOne);
    ASSERT_EQ(kPSNoErr, exchange_.Advance());
    EXPECT_EQ(52, Input16(0, 0, 0));
    // At rate 4.0 pixel (1, 1) covers columns 4..7 and rows 4..7: mean 5.5 + 55 = 60.5.
    AskInput(PSRect{1, 1, 2, 2}, 2, 2, 4 * kPSFixedOne);
    ASSERT_EQ(kPSNoErr, exchange_.Advance());
    EXPECT_EQ(2061, Input16(0, 0, 0));
}

TEST_F(PixelExchangeTest, RefusesRequestsItCannotServe)
{
    const struct
    {
        const char* name;
        PSRect rect;
        int16_t lo, hi;
        PSFixed rate;
    } cases[] = {
        {"rate below 1.0", {0, 0, 1, 1}, 0, 0, kPSFixedOne / 2},
        {"rate not a power of two", {0, 0, 1, 1}, 0, 0, 3 * kPSFixedOne},
        {"beyond the right edge", {0, 30, 1, 41}, 0, 0, kPSFixedOne},
        {"beyond the reduced image", {0, 0, 1, 21}, 0, 0, 2 * kPSFixedOne},
        {"negative origin", {-1, 0, 1, 1}, 0, 0, kPSFixedOne},
        {"plane beyond the image", {0, 0, 1, 1}, 0, 3, kPSFixedOne},
        {"planes reversed", {0, 0, 1, 1}, 2, 1, kPSFixedOne},
    };
    for (const auto& c : cases)
    {
        AskInput(PSRect{0, 0, 1, 1}, 0, 0);
        ASSERT_EQ(kPSNoErr, exchange_.Advance());
        AskInput(c.rect, c.lo, c.hi, c.rate);
        EXPECT_EQ(kPSParamErr, exchange_.Advance()) << c.name;
        EXPECT_EQ(nullptr, record_.inData) << c.name;
    }
    // The reduced image holds whole blocks only: 40 / 2 = 20 columns at rate 2.0.
    AskInput(PSRect{0, 19, 1, 20}, 0, 0, 2 * kPSFixedOne);
    EXPECT_EQ(kPSNoErr, exchange_.Advance());
}

TEST_F(PixelExchangeTest, KeepsBuffersWhileTheRequestDoesNotChange)
{
    AskInput(PSRect{0, 0, 10, 10}, 0, 2);
    AskOutput(PSRect{0, 0, 5, 5}, 0, 2);
    ASSERT_EQ(kPSNoErr, exchange_.Advance());
    void* const input = record_.inData;
    void* const output = record_.outData;
    WriteOutput16(1, 1, 0, 7);

    ASSERT_EQ(kPSNoErr, exchange_.Advance());
    EXPECT_EQ(input, record_.inData);
    EXPECT_EQ(output, record_.outData);
    EXPECT_EQ(1, exchange_.Counters().inputFills);
    EXPECT_EQ(1, exchange_.Counters().outputFills);
    EXPECT_EQ(7, destination_.Sample(1, 1, 0)) << "the output written before the call is taken";

    record_.inputRate = 2 * kPSFixedOne;  // a new rate is a new request
    ASSERT_EQ(kPSNoErr, exchange_.Advance());
    EXPECT_EQ(2, exchange_.Counters().inputFills);
    AskInput(PSRect{0, 0, 10, 10}, 0, 1);
    ASSERT_EQ(kPSNoErr, exchange_.Advance());
    EXPECT_EQ(3, exchange_.Counters().inputFills);
    EXPECT_EQ(1, exchange_.Counters().outputFills);
}

TEST_F(PixelExchangeTest, TakesOutputAtEachCallAndWhenAsked)
{
    AskOutput(PSRect{2, 3, 4, 6}, 0, 2);
    ASSERT_EQ(kPSNoErr, exchange_.Advance());
    EXPECT_EQ(source_.Sample(4, 3, 1), [&] {
        uint16_t v;
        std::memcpy(&v, static_cast<uint8_t*>(record_.outData) + record_.outRowBytes + 1 * 6 + 2, 2);
        return v;
    }()) << "the output buffer starts with the document's pixels";
    WriteOutput16(0, 0, 2, 111);
    AskOutput(PSRect{10, 10, 12, 12}, 1, 1);  // moving on takes the first buffer
    ASSERT_EQ(kPSNoErr, exchange_.Advance());
    EXPECT_EQ(111, destination_.Sample(3, 2, 2));
    EXPECT_EQ(source_.Sample(4, 2, 2), destination_.Sample(4, 2, 2));
    WriteOutput16(1, 1, 0, 222);
    exchange_.TakeOutput();  // what a host does when Start or Continue returns
    EXPECT_EQ(222, destination_.Sample(11, 11, 1));
    EXPECT_EQ(source_.Sample(11, 11, 0), destination_.Sample(11, 11, 0)) << "only the asked plane";
}

TEST_F(PixelExchangeTest, EmptyRectanglesReleaseTheirBuffers)
{
    AskInput(PSRect{0, 0, 2, 2}, 0, 0);
    AskOutput(PSRect{0, 0, 2, 2}, 0, 0);
    ASSERT_EQ(kPSNoErr, exchange_.Advance());
    AskInput(kEmpty, 0, 0);
    AskOutput(kEmpty, 0, 0);
    ASSERT_EQ(kPSNoErr, exchange_.Advance());
    EXPECT_EQ(nullptr, record_.inData);
    EXPECT_EQ(nullptr, record_.outData);
    EXPECT_EQ(0, record_.inRowBytes);
}

TEST_F(PixelExchangeTest, WithoutSelectionTheMaskIsNull)
{
    record_.maskRect = PSRect{0, 0, 10, 10};
    ASSERT_EQ(kPSNoErr, exchange_.Advance());
    EXPECT_EQ(nullptr, record_.maskData);
    EXPECT_EQ(0, exchange_.Counters().maskFills);
}

TEST(PixelExchangeMaskTest, ServesTheSelectionAtItsRate)
{
    HostDocument source(8, 4, 1, 1);
    std::vector<uint8_t> selection(32, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            selection[y * 8 + x] = uint8_t(x % 2 == 1 ? 255 : (x == 4 ? 100 : 0));
    source.SetSelection(selection);
    HostDocument destination(source);
    FilterRecord record = {};
    PixelExchange exchange(source, destination, record);

    record.maskRect = PSRect{1, 2, 3, 6};
    record.maskRate = kPSFixedOne;
    ASSERT_EQ(kPSNoErr, exchange.Advance());
    ASSERT_NE(nullptr, record.maskData);
    EXPECT_EQ(4, record.maskRowBytes);
    const uint8_t* mask = static_cast<const uint8_t*>(record.maskData);
    EXPECT_EQ(std::vector<uint8_t>({0, 255, 100, 255}), std::vector<uint8_t>(mask + 4, mask + 8));

    record.maskRect = PSRect{0, 0, 2, 4};
    record.maskRate = 2 * kPSFixedOne;
    ASSERT_EQ(kPSNoErr, exchange.Advance());
    mask = static_cast<const uint8_t*>(record.maskData);
    EXPECT_EQ(std::vector<uint8_t>({128, 128, 178, 128}), std::vector<uint8_t>(mask, mask + 4))
        << "(0 + 255) / 2 rounds up; (100 + 255) / 2 = 177.5";
    EXPECT_EQ(2, exchange.Counters().maskFills);

    record.maskRect = PSRect{0, 0, 3, 4};
    EXPECT_EQ(kPSParamErr, exchange.Advance()) << "4 / 2 = 2 rows at rate 2.0";
}

TEST_F(PixelExchangeTest, AfterTheUserCancelledEveryCallAnswersCancel)
{
    AskInput(PSRect{0, 0, 2, 2}, 0, 0);
    ASSERT_EQ(kPSNoErr, exchange_.Advance());
    exchange_.Cancel();
    EXPECT_EQ(kPSUserCanceledErr, exchange_.Advance());
    EXPECT_EQ(kPSUserCanceledErr, exchange_.Advance());
    EXPECT_EQ(3, exchange_.Counters().advanceStateCalls);
    ASSERT_EQ(3u, exchange_.Requests().size());
    EXPECT_EQ(2, exchange_.Requests()[2].inRect.right);
}

TEST(PixelExchangeEightBitTest, ServesBytes)
{
    HostDocument source(4, 2, 1, 1);
    source.SetSample(3, 1, 0, 200);
    HostDocument destination(source);
    FilterRecord record = {};
    record.inputRate = kPSFixedOne;
    PixelExchange exchange(source, destination, record);
    record.inRect = PSRect{0, 0, 2, 4};
    ASSERT_EQ(kPSNoErr, exchange.Advance());
    EXPECT_EQ(1, record.inPlaneBytes);
    EXPECT_EQ(1, record.inColumnBytes);
    EXPECT_EQ(4, record.inRowBytes);
    EXPECT_EQ(200, static_cast<const uint8_t*>(record.inData)[7]);
}
