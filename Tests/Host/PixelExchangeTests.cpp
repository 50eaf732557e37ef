/*
 * Tests PixelExchange, which serves a filter's input, output and mask buffers through a
 * FilterRecord and writes output back into a destination document. A fixture builds a 40 x 30
 * three-plane 16-bit document whose samples encode their position, a copy as destination, and a
 * strict exchange over a fresh record. Each test sets rectangles, planes and rates on the record,
 * calls Advance, and reads or writes the buffers using the record's steps. The tests cover the
 * buffer layouts the strict and lenient rules give, averaging at reduced rates, refused requests,
 * buffer reuse and release, the output poison, padding writes, masks and cancelling.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <memory>

#include "HostBufferMemory.h"
#include "HostCodes.h"
#include "HostPoison.h"
#include "PixelExchange.h"

namespace
{
// Non-strict rules whose output buffer starts filled with the document's pixels.
PixelExchangeRules Lenient()
{
    PixelExchangeRules rules;
    rules.strict = false;
    rules.outputStartsWithImage = true;
    return rules;
}

// A document whose every sample names its place: x + 10 y + 1000 plane (16-bit, so all fit),
// and the record a filter fills. The exchange is strict unless a test chooses other rules.
class PixelExchangeTest : public ::testing::Test
{
protected:
    PixelExchangeTest() : source_(MakeDocument(40, 30, 3, 2)), destination_(source_), record_()
    {
        UseRules(PixelExchangeRules());
    }

    // The old exchange is destroyed before the record it works on is cleared. Both rates start at
    // 1.0, so a test that sets only a rectangle asks for full resolution.
    void UseRules(const PixelExchangeRules& rules)
    {
        exchange_.reset();
        record_ = FilterRecord();
        record_.inputRate = kPSFixedOne;
        record_.maskRate = kPSFixedOne;
        exchange_.reset(new PixelExchange(source_, destination_, record_, rules));
    }

    // The steps as a filter reads them: 0 stands for the interleaved default.
    int InColumnBytes() const
    {
        // A step of 0 stands for interleaved samples: the number of asked planes times 2 bytes, so
        // planes 1..2 give 4.
        return record_.inColumnBytes != 0 ? record_.inColumnBytes : (record_.inHiPlane - record_.inLoPlane + 1) * 2;
    }
    int InPlaneBytes() const { return record_.inPlaneBytes != 0 ? record_.inPlaneBytes : 2; }
    int OutColumnBytes() const
    {
        return record_.outColumnBytes != 0 ? record_.outColumnBytes : (record_.outHiPlane - record_.outLoPlane + 1) * 2;
    }
    int OutPlaneBytes() const { return record_.outPlaneBytes != 0 ? record_.outPlaneBytes : 2; }

    static HostDocument MakeDocument(int width, int height, int planes, int bytesPerSample)
    {
        HostDocument document(width, height, planes, bytesPerSample);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int plane = 0; plane < planes; ++plane)
                    document.SetSample(x, y, plane,
                                       uint16_t((x + 10 * y + 1000 * plane) % (bytesPerSample == 1 ? 256 : 32769)));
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
        // Copied out byte by byte so a sample at any offset can be read whatever its alignment.
        std::memcpy(&value,
                    static_cast<const uint8_t*>(record_.inData) + row * record_.inRowBytes + column * InColumnBytes() +
                        plane * InPlaneBytes(),
                    sizeof value);
        return value;
    }

    void WriteOutput16(int column, int row, int plane, uint16_t value)
    {
        std::memcpy(OutputSample(column, row, plane), &value, sizeof value);
    }

    uint8_t* OutputSample(int column, int row, int plane) const
    {
        return static_cast<uint8_t*>(record_.outData) + row * record_.outRowBytes + column * OutColumnBytes() +
               plane * OutPlaneBytes();
    }

    uint16_t Output16(int column, int row, int plane) const
    {
        uint16_t value;
        std::memcpy(&value, OutputSample(column, row, plane), sizeof value);
        return value;
    }

    HostDocument source_;
    HostDocument destination_;
    FilterRecord record_;
    std::unique_ptr<PixelExchange> exchange_;
};

const PSRect kEmpty = {0, 0, 0, 0};
}

TEST_F(PixelExchangeTest, ServesTheAskedPlanesInterleavedWithTheirSteps)
{
    // A lenient host writes dense steps out. A strict one pads rows by amounts that vary, adds a
    // plane to every other buffer and writes 0 wherever the interleaved default applies.
    const struct
    {
        bool strict;
        PSRect rect;
        int32_t planeBytes, columnBytes, rowBytes;
    } cases[] = {
        {false, {5, 10, 8, 14}, 2, 4, 4 * 4},
        {true, {5, 10, 8, 14}, 0, 0, 4 * 4 + 2},
        {true, {4, 10, 7, 14}, 0, 6, 4 * 6 + 8},
        {true, {5, 10, 8, 14}, 0, 0, 4 * 4 + 4},
    };
    for (const auto& c : cases)
    {
        const int index = int(&c - cases);
        if (index < 2)
            UseRules(c.strict ? PixelExchangeRules() : Lenient());
        AskInput(c.rect, 1, 2); // three rows, columns 10..13, green and blue
        ASSERT_EQ(kPSNoErr, exchange_->Advance());
        EXPECT_EQ(c.planeBytes, record_.inPlaneBytes) << index;
        EXPECT_EQ(c.columnBytes, record_.inColumnBytes) << index;
        EXPECT_EQ(c.rowBytes, record_.inRowBytes) << index;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                for (int plane = 0; plane < 2; ++plane)
                    EXPECT_EQ(source_.Sample(10 + column, c.rect.top + row, 1 + plane), Input16(column, row, plane))
                        << index;
        // The zeroed record asks for no output or mask, so neither is served.
        EXPECT_EQ(nullptr, record_.outData);
        EXPECT_EQ(nullptr, record_.maskData);
    }
}

TEST_F(PixelExchangeTest, ReducedRatesServeBoxAveragesInLevelCoordinates)
{
    // At rate 2.0 pixel (3, 2) covers full-resolution columns 6, 7 and rows 4, 5:
    // mean of 46, 47, 56, 57 = 51.5, rounded up.
    AskInput(PSRect{2, 3, 3, 4}, 0, 0, 2 * kPSFixedOne);
    ASSERT_EQ(kPSNoErr, exchange_->Advance());
    EXPECT_EQ(52, Input16(0, 0, 0));
    // At rate 4.0 pixel (1, 1) covers columns 4..7 and rows 4..7: mean 5.5 + 55 = 60.5.
    AskInput(PSRect{1, 1, 2, 2}, 2, 2, 4 * kPSFixedOne);
    // In plane 2 the same block gives 2060.5, which rounds up to 2061.
    ASSERT_EQ(kPSNoErr, exchange_->Advance());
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
        // A valid request is served first, so each refusal must also drop the buffer served before
        // it.
        AskInput(PSRect{0, 0, 1, 1}, 0, 0);
        ASSERT_EQ(kPSNoErr, exchange_->Advance());
        AskInput(c.rect, c.lo, c.hi, c.rate);
        EXPECT_EQ(kPSParamErr, exchange_->Advance()) << c.name;
        EXPECT_EQ(nullptr, record_.inData) << c.name;
    }
    // The reduced image holds whole blocks only: 40 / 2 = 20 columns at rate 2.0.
    AskInput(PSRect{0, 19, 1, 20}, 0, 0, 2 * kPSFixedOne);
    EXPECT_EQ(kPSNoErr, exchange_->Advance());
}

TEST_F(PixelExchangeTest, KeepsBuffersWhileTheRequestDoesNotChange)
{
    AskInput(PSRect{0, 0, 10, 10}, 0, 2);
    AskOutput(PSRect{0, 0, 5, 5}, 0, 2);
    ASSERT_EQ(kPSNoErr, exchange_->Advance());
    void* const input = record_.inData;
    void* const output = record_.outData;
    WriteOutput16(1, 1, 0, 7);

    // An unchanged request keeps both buffers and fills nothing again, but the output written
    // since the last call is still taken.
    ASSERT_EQ(kPSNoErr, exchange_->Advance());
    EXPECT_EQ(input, record_.inData);
    EXPECT_EQ(output, record_.outData);
    EXPECT_EQ(1, exchange_->Counters().inputFills);
    EXPECT_EQ(1, exchange_->Counters().outputFills);
    EXPECT_EQ(7, destination_.Sample(1, 1, 0)) << "the output written before the call is taken";

    record_.inputRate = 2 * kPSFixedOne; // a new rate is a new request
    ASSERT_EQ(kPSNoErr, exchange_->Advance());
    EXPECT_EQ(2, exchange_->Counters().inputFills);
    AskInput(PSRect{0, 0, 10, 10}, 0, 1);
    ASSERT_EQ(kPSNoErr, exchange_->Advance());
    // Changing the rate, and then the planes, each makes a new input request. The output request
    // stays the same, so the output is filled only once.
    EXPECT_EQ(3, exchange_->Counters().inputFills);
    EXPECT_EQ(1, exchange_->Counters().outputFills);
}

TEST_F(PixelExchangeTest, TakesOutputAtEachCallAndWhenAsked)
{
    UseRules(Lenient());
    // Rows 2..3 and columns 3..5, so buffer (1, 1) is image pixel (4, 3).
    AskOutput(PSRect{2, 3, 4, 6}, 0, 2);
    ASSERT_EQ(kPSNoErr, exchange_->Advance());
    EXPECT_EQ(source_.Sample(4, 3, 1), Output16(1, 1, 1)) << "the output buffer starts with the document's pixels";
    WriteOutput16(0, 0, 2, 111);
    // Buffer (0, 0) plane 2 lands on image (3, 2) plane 2. Pixels the filter did not write keep
    // their image values, because lenient output starts with the image.
    AskOutput(PSRect{10, 10, 12, 12}, 1, 1); // moving on takes the first buffer
    ASSERT_EQ(kPSNoErr, exchange_->Advance());
    EXPECT_EQ(111, destination_.Sample(3, 2, 2));
    EXPECT_EQ(source_.Sample(4, 2, 2), destination_.Sample(4, 2, 2));
    WriteOutput16(1, 1, 0, 222);
    exchange_->TakeOutput(); // what a host does when Start or Continue returns
    EXPECT_EQ(222, destination_.Sample(11, 11, 1));
    // This output carries only plane 1, so buffer plane 0 maps to image plane 1.
    EXPECT_EQ(source_.Sample(11, 11, 0), destination_.Sample(11, 11, 0)) << "only the asked plane";
}

TEST_F(PixelExchangeTest, StrictOutputStartsPoisonedAndWritesBetweenSamplesAreCounted)
{
    AskOutput(PSRect{2, 3, 4, 6}, 0, 2);
    ASSERT_EQ(kPSNoErr, exchange_->Advance());
    // Each poisoned sample depends on its position, plane and sample size, and in 16 bits lies
    // above the host's maximum.
    EXPECT_EQ(OutputPoison(4, 3, 1, 2), Output16(1, 1, 1));
    EXPECT_GT(Output16(1, 1, 1), kPS16BitMaximum) << "16-bit poison is no sample a filter can write";
    WriteOutput16(0, 0, 2, 111);
    // A filter that takes the rows as dense writes into the padding at the end of the first row.
    const int rowEnd = 3 * OutColumnBytes();
    ASSERT_LT(rowEnd, record_.outRowBytes);
    static_cast<uint8_t*>(record_.outData)[rowEnd] = 0;
    AskOutput(PSRect{10, 10, 12, 12}, 1, 1);
    ASSERT_EQ(kPSNoErr, exchange_->Advance());
    EXPECT_EQ(111, destination_.Sample(3, 2, 2));
    EXPECT_EQ(OutputPoison(4, 2, 2, 2), destination_.Sample(4, 2, 2)) << "what the filter left is taken as it is";
    EXPECT_EQ(1, exchange_->PaddingWrites());
    EXPECT_EQ("byte 18 of row 2 of the output buffer (20 bytes a row, 6 a pixel, 3 pixels of 6 bytes)",
              exchange_->FirstPaddingWrite());

    // The second buffer carries a plane more than was asked for: its bytes are padding too.
    EXPECT_EQ(4, record_.outColumnBytes);
    *OutputSample(1, 1, 1) = 7;
    exchange_->TakeOutput();
    EXPECT_EQ(2, exchange_->PaddingWrites());
    exchange_->TakeOutput();
    EXPECT_EQ(2, exchange_->PaddingWrites()) << "a write is counted once however often its buffer is taken";
}

TEST_F(PixelExchangeTest, StrictChangedRequestsGetFreshMemoryAndReleasedBuffersBecomeUnreadable)
{
    // Reads the page state of an address; MEM_COMMIT means readable memory and MEM_RESERVE an
    // address range with no memory behind it.
    const auto state = [](const void* address) {
        MEMORY_BASIC_INFORMATION info;
        EXPECT_NE(0u, VirtualQuery(address, &info, sizeof info));
        return info.State;
    };
    AskInput(PSRect{0, 0, 10, 10}, 0, 2);
    ASSERT_EQ(kPSNoErr, exchange_->Advance());
    const uint8_t* const first = static_cast<const uint8_t*>(record_.inData);
    const uint8_t* const end = first + 10 * record_.inRowBytes;
    EXPECT_EQ(DWORD(MEM_COMMIT), state(first));
    // The page after the last byte is never readable.
    EXPECT_EQ(DWORD(MEM_RESERVE), state(reinterpret_cast<const void*>((uintptr_t(end) + 4095) & ~uintptr_t(4095))));

    const size_t quarantined = HostBufferMemory::QuarantinedBytes();
    AskInput(PSRect{0, 10, 10, 20}, 0, 2); // the same size elsewhere
    ASSERT_EQ(kPSNoErr, exchange_->Advance());
    EXPECT_NE(first, record_.inData);
    EXPECT_EQ(DWORD(MEM_RESERVE), state(first)) << "the released buffer is decommitted";
    // The released buffer's bytes count as quarantined, so its address is not handed out again at
    // once.
    EXPECT_LT(quarantined, HostBufferMemory::QuarantinedBytes());
}

TEST_F(PixelExchangeTest, EmptyRectanglesReleaseTheirBuffers)
{
    AskInput(PSRect{0, 0, 2, 2}, 0, 0);
    AskOutput(PSRect{0, 0, 2, 2}, 0, 0);
    ASSERT_EQ(kPSNoErr, exchange_->Advance());
    AskInput(kEmpty, 0, 0);
    AskOutput(kEmpty, 0, 0);
    ASSERT_EQ(kPSNoErr, exchange_->Advance());
    EXPECT_EQ(nullptr, record_.inData);
    EXPECT_EQ(nullptr, record_.outData);
    // An empty rectangle also sets the row step to 0.
    EXPECT_EQ(0, record_.inRowBytes);
}

TEST_F(PixelExchangeTest, WithoutSelectionTheMaskIsNull)
{
    record_.maskRect = PSRect{0, 0, 10, 10};
    ASSERT_EQ(kPSNoErr, exchange_->Advance());
    EXPECT_EQ(nullptr, record_.maskData);
    EXPECT_EQ(0, exchange_->Counters().maskFills);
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

    // Rows 1..2 and columns 2..5. The second buffer row, at maskRowBytes, reads 0, 255, 100, 255.
    record.maskRect = PSRect{1, 2, 3, 6};
    record.maskRate = kPSFixedOne;
    ASSERT_EQ(kPSNoErr, exchange.Advance());
    ASSERT_NE(nullptr, record.maskData);
    EXPECT_EQ(4 + 1, record.maskRowBytes) << "strict hosts pad mask rows too";
    const uint8_t* mask = static_cast<const uint8_t*>(record.maskData) + record.maskRowBytes;
    EXPECT_EQ(std::vector<uint8_t>({0, 255, 100, 255}), std::vector<uint8_t>(mask, mask + 4));

    record.maskRect = PSRect{0, 0, 2, 4};
    record.maskRate = 2 * kPSFixedOne;
    ASSERT_EQ(kPSNoErr, exchange.Advance());
    mask = static_cast<const uint8_t*>(record.maskData);
    // At rate 2.0 each byte averages two columns: 0 and 255 give 127.5, rounded up to 128, and
    // columns 4..5 give 177.5, rounded to 178.
    EXPECT_EQ(std::vector<uint8_t>({128, 128, 178, 128}), std::vector<uint8_t>(mask, mask + 4))
        << "(0 + 255) / 2 rounds up; (100 + 255) / 2 = 177.5";
    EXPECT_EQ(2, exchange.Counters().maskFills);

    record.maskRect = PSRect{0, 0, 3, 4};
    // The 4 rows halve to 2 at rate 2.0, so bottom 3 is refused.
    EXPECT_EQ(kPSParamErr, exchange.Advance()) << "4 / 2 = 2 rows at rate 2.0";
}

TEST_F(PixelExchangeTest, AfterTheUserCancelledEveryCallAnswersCancel)
{
    AskInput(PSRect{0, 0, 2, 2}, 0, 0);
    ASSERT_EQ(kPSNoErr, exchange_->Advance());
    exchange_->Cancel();
    EXPECT_EQ(kPSUserCanceledErr, exchange_->Advance());
    EXPECT_EQ(kPSUserCanceledErr, exchange_->Advance());
    // Calls after the cancel are still counted and their requests recorded, three in all, though
    // each answers the user's cancel.
    EXPECT_EQ(3, exchange_->Counters().advanceStateCalls);
    ASSERT_EQ(3u, exchange_->Requests().size());
    EXPECT_EQ(2, exchange_->Requests()[2].inRect.right);
}

TEST(PixelExchangeEightBitTest, ServesBytes)
{
    HostDocument source(4, 2, 1, 1);
    source.SetSample(3, 1, 0, 200);
    HostDocument destination(source);
    FilterRecord record = {};
    record.inputRate = kPSFixedOne;
    PixelExchange exchange(source, destination, record);
    // Rows 0..1 and columns 0..3 cover the whole 4 x 2 image.
    record.inRect = PSRect{0, 0, 2, 4};
    ASSERT_EQ(kPSNoErr, exchange.Advance());
    EXPECT_EQ(0, record.inPlaneBytes);
    EXPECT_EQ(0, record.inColumnBytes);
    EXPECT_EQ(4 + 1, record.inRowBytes);
    // A single 8-bit plane is served as bytes with the steps left at 0 and each row padded by one
    // byte, so (3, 1) lies at byte 5 + 3.
    EXPECT_EQ(200, static_cast<const uint8_t*>(record.inData)[record.inRowBytes + 3]);
}
