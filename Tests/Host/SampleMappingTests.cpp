#include <gtest/gtest.h>

#include "BoxAverage.h"
#include "SampleMapping.h"

TEST(SampleMappingTest, EveryHostSampleSurvivesAFileRoundTrip)
{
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

TEST(BoxAverageTest, AveragesTheFullResolutionBlockRoundingHalvesUp)
{
    // value = x + 10 y: the 2 x 2 block of reduced pixel (1, 1) holds 22, 23, 32, 33.
    const auto pattern = [](int x, int y) { return uint16_t(x + 10 * y); };
    EXPECT_EQ(17, BoxAverage(pattern, 0, 0, 4)) << "mean 1.5 + 15 = 16.5 rounds up";
    EXPECT_EQ(28, BoxAverage(pattern, 1, 1, 2)) << "mean of 22, 23, 32, 33 is 27.5";
    EXPECT_EQ(44, BoxAverage(pattern, 4, 4, 1));
    const auto halves = [](int x, int) { return uint16_t(x % 2 == 0 ? 0 : 255); };
    EXPECT_EQ(128, BoxAverage(halves, 3, 0, 2)) << "127.5 rounds up";
}
