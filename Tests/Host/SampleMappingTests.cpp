/*
 * Checks two sample helpers against worked values. The first is the 16-bit mapping between the
 * file range 0–65535 and the host range 0–32768, which rounds to the nearest value. The second is
 * BoxAverageRow, which reduces a row by averaging factor × factor blocks plane by plane, with
 * halves rounding up. The Row fixture runs it over a 10 × 10 byte pattern, so each expected mean
 * can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BoxAverage.h"
#include "SampleMapping.h"

TEST(SampleMappingTest, EveryHostSampleSurvivesAFileRoundTrip)
{
    // Every host value, 32768 included, must come back unchanged from the file range.
    for (uint32_t host = 0; host <= 32768; ++host)
        ASSERT_EQ(host, FileToHost16(HostToFile16(uint16_t(host)))) << host;
}

TEST(SampleMappingTest, MapsToTheNearestValue)
{
    const struct
    {
        uint16_t file;
        uint16_t host;
    } fileToHost[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {32767, 16384}, {65534, 32767}, {65535, 32768}};
    for (const auto& c : fileToHost)
        EXPECT_EQ(c.host, FileToHost16(c.file)) << c.file;

    const struct
    {
        uint16_t host;
        uint16_t file;
    } hostToFile[] = {{0, 0}, {1, 2}, {16384, 32768}, {32767, 65533}, {32768, 65535}, {40000, 65535}};
    for (const auto& c : hostToFile)
        EXPECT_EQ(c.file, HostToFile16(c.host)) << c.host;
}

// value = x + 10 y, one byte a pixel, 10 x 10 pixels.
class BoxAverageTest : public testing::Test
{
protected:
    BoxAverageTest() : pattern()
    {
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                pattern[y][x] = uint8_t(x + 10 * y);
    }
    // The reduced row y from x0 on, width pixels.
    std::vector<int> Row(int x0, int y, int width, int factor) const
    {
        std::vector<uint8_t> out(width);
        const auto firstSample = [this](int x, int y) { return &pattern[y][x]; };
        BoxAverageRow<uint8_t>(firstSample, 1, 1, x0, y, width, factor, out.data(), 1);
        return std::vector<int>(out.begin(), out.end());
    }
    uint8_t pattern[10][10];
};

TEST_F(BoxAverageTest, AveragesTheFullResolutionBlockRoundingHalvesUp)
{
    EXPECT_EQ(std::vector<int>{17}, Row(0, 0, 1, 4)) << "mean 1.5 + 15 = 16.5 rounds up";
    // The 2 x 2 blocks of reduced pixels (1, 1) and (2, 1): 22, 23, 32, 33 and 24, 25, 34, 35.
    EXPECT_EQ((std::vector<int>{28, 30}), Row(1, 1, 2, 2)) << "means 27.5 and 29.5";
    EXPECT_EQ((std::vector<int>{44, 45, 46}), Row(4, 4, 3, 1));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            pattern[y][x] = uint8_t(x % 2 == 0 ? 0 : 255);
    EXPECT_EQ(std::vector<int>{128}, Row(3, 0, 1, 2)) << "127.5 rounds up";
}

TEST(BoxAverageWideTest, PlanesOfSixteenBitSamplesAverageSeparately)
{
    // Two planes a pixel, 4 x 2 pixels: plane 0 = 32768 everywhere, plane 1 = the column.
    uint16_t samples[2][4][2];
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
        {
            samples[y][x][0] = 32768;
            samples[y][x][1] = uint16_t(x);
        }
    uint16_t out[2][2];
    const auto firstSample = [&](int x, int y) { return reinterpret_cast<const uint8_t*>(samples[y][x]); };
    // Four plane-0 samples of 32768 sum to 131072, which is beyond 16 bits, and they must still
    // average to 32768.
    BoxAverageRow<uint16_t>(firstSample, 4, 2, 0, 0, 2, 2, reinterpret_cast<uint8_t*>(out), 4);
    EXPECT_EQ(32768, out[0][0]);
    EXPECT_EQ(1, out[0][1]) << "mean 0.5 rounds up";
    EXPECT_EQ(32768, out[1][0]);
    EXPECT_EQ(3, out[1][1]) << "mean 2.5 rounds up";
}
