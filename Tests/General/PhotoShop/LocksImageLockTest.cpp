/*
 * Tests the locks a filter takes on the host's input image, selection mask and output, run through
 * XHostCallFixture, which counts host calls and records each request. The input lock rounds
 * requests outwards to multiples of 100 and reuses the host buffer when an earlier request covers
 * the new one. For reduced levels it asks at a rate of 0x10000 shifted left by -level, and it
 * fills pixels outside the image by mirroring about the edge samples. The selection and output
 * locks are clipped to the filter rectangle, only one lock of each kind may be alive at a time,
 * and a host cancel leaves no pending request.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LocksTestSupport.h"
#include "ReflectionTable.h"
#include "XAssertionFailedException.h"
#include "XPSException.h"
#include "XPSHelperForIOLock.h"
#include "XPSHostRect.h"
#include "XPSInputImageLock.h"
#include "XPSInputImageLockUsingLockedPixelBuffer.h"
#include "XPSOutputImageLock.h"
#include "XPSSelectionLock.h"

namespace
{
void ExpectRect(const XMathRect& r, int x0, int y0, int x1, int y1)
{
    EXPECT_EQ(r.x0, x0);
    EXPECT_EQ(r.y0, y0);
    EXPECT_EQ(r.x1, x1);
    EXPECT_EQ(r.y1, y1);
}

// advanceState calls are the host round trips, so a test can tell whether a lock reused the
// buffer.
int HostCalls(const XHostCallFixture& host)
{
    return host.Exchange().Counters().advanceStateCalls;
}

// The input rectangle of the latest request, turned back into the lock's rectangle type.
XMathRect LastInputRequest(const XHostCallFixture& host)
{
    return RectFromHostRect(host.Exchange().Requests().back().inRect);
}

int Sample8(const XPSPixelMap& map, int x, int y, int plane = 0)
{
    return map.GetPlane8().At(x, y, plane);
}
}

TEST(InputImageLock, RoundsToHundredsAndReusesTheHostBufferForACoveredRequest)
{
    XHostCallFixture host(1000, 600, 1, 1);
    host.Begin();
    {
        // (10, 20, 230, 140) rounds out to (0, 0, 300, 200): 230 goes up to 300 and 140 up to 200.
        XPSInputImageLock lock({10, 20, 230, 140}, 0);
        ExpectRect(LastInputRequest(host), 0, 0, 300, 200);
        const XPSPixelMap map = lock.GetPixelMap();
        ExpectRect(map.GetRect(), 0, 0, 300, 200);
        EXPECT_EQ(Sample8(map, 229, 139), XHostCallFixture::SampleValue(229, 139, 0));
    }
    EXPECT_EQ(HostCalls(host), 1);
    {
        // The request lies inside the 300 by 200 buffer of the earlier lock, so it is served with
        // no second host call, even though that lock is gone.
        XPSInputImageLock covered({150, 20, 290, 190}, 0);
        EXPECT_EQ(Sample8(covered.GetPixelMap(), 289, 189), XHostCallFixture::SampleValue(289, 189, 0));
    }
    EXPECT_EQ(HostCalls(host), 1);
}

TEST(InputImageLock, RoundingIsOutwardsForNegativeCoordinatesAndNeverInverts)
{
    // Low edges round down and high edges round up, also below zero: -30 goes to -100 and 101 to
    // 200. The inverted third rectangle gives x 100 to 200 and y 100 to 100, which is empty but
    // not inverted.
    ExpectRect(XPSInputImageLock::RoundOutwardsToHundreds({-30, -100, 50, 101}), -100, -100, 100, 200);
    ExpectRect(XPSInputImageLock::RoundOutwardsToHundreds({-250, 0, -201, 0}), -300, 0, -200, 0);
    ExpectRect(XPSInputImageLock::RoundOutwardsToHundreds({120, 130, 110, 100}), 100, 100, 200, 100);
}

TEST(InputImageLock, ARequestBeyondTheImageIsMirroredFromTheColumnsItNeeds)
{
    XHostCallFixture host(1000, 600, 3, 1);
    host.Begin();
    // The map is (-100, 0, 100, 100), but columns -100 to -1 mirror columns 100 to 1, so the host
    // is asked only for columns 0 to 100, that is x1 = 101.
    XPSInputImageLock lock({-30, 0, 50, 50}, 0);
    const XPSPixelMap map = lock.GetPixelMap();
    ExpectRect(map.GetRect(), -100, 0, 100, 100);
    // Only columns 0 to 100 are sources: -100 shows 100.
    ExpectRect(LastInputRequest(host), 0, 0, 101, 100);
    for (int plane = 0; plane < 3; ++plane)
    {
        EXPECT_EQ(Sample8(map, -1, 7, plane), XHostCallFixture::SampleValue(1, 7, plane));
        EXPECT_EQ(Sample8(map, -30, 7, plane), XHostCallFixture::SampleValue(30, 7, plane));
        EXPECT_EQ(Sample8(map, -100, 99, plane), XHostCallFixture::SampleValue(100, 99, plane));
        EXPECT_EQ(Sample8(map, 42, 3, plane), XHostCallFixture::SampleValue(42, 3, plane));
    }
}

TEST(InputImageLock, AFivePixelWideImageReflectsWithoutRepeatingItsEdge)
{
    XHostCallFixture host(5, 3, 1, 2);
    host.Begin();
    XPSInputImageLock lock({-2, -1, 7, 4}, 0);
    const XPSPixelMap map = lock.GetPixelMap();
    // The mirror axes are the edge samples 0 and 4, so those columns appear once: -1 shows 1, -2
    // shows 2, 5 shows 3 and 6 shows 2.
    const int shown[] = {2, 1, 0, 1, 2, 3, 4, 3, 2};
    for (int x = -2; x <= 6; ++x)
        EXPECT_EQ(map.GetPlane16().At(x, 1, 0), XHostCallFixture::SampleValue(shown[x + 2], 1, 0)) << "column " << x;
    // Rows reflect too: row -1 shows row 1, row 3 shows row 1.
    EXPECT_EQ(map.GetPlane16().At(0, -1, 0), XHostCallFixture::SampleValue(0, 1, 0));
    EXPECT_EQ(map.GetPlane16().At(0, 3, 0), XHostCallFixture::SampleValue(0, 1, 0));
}

TEST(InputImageLock, MirrorFillMatchesNumpyReflectFarOutsideTheImage)
{
    // Far beyond the image the reflection folds several times; each case lists the column expected
    // for every position.
    for (const XReflectionCase& reflection : kReflectionCases)
    {
        XHostCallFixture host(reflection.width, 2, 1, 1);
        host.Begin();
        XPSInputImageLock lock({reflection.firstColumn, 0, reflection.firstColumn + reflection.count, 2}, 0);
        const XPSPixelMap map = lock.GetPixelMap();
        for (int i = 0; i < reflection.count; ++i)
        {
            const int x = reflection.firstColumn + i;
            EXPECT_EQ(Sample8(map, x, 0), XHostCallFixture::SampleValue(reflection.columns[i], 0, 0))
                << "width " << reflection.width << ", column " << x;
        }
    }
}

TEST(InputImageLock, AnImageOnePixelWideOrHighRepeatsItsOnlyColumnOrRow)
{
    XHostCallFixture column(1, 4, 1, 1);
    column.Begin();
    {
        // With a single column every position maps to column 0, as ReflectCoordinate's cases with
        // a count of 1 show.
        XPSInputImageLock lock({-3, 0, 4, 4}, 0);
        for (int x = -3; x < 4; ++x)
            EXPECT_EQ(Sample8(lock.GetPixelMap(), x, 2), XHostCallFixture::SampleValue(0, 2, 0)) << "column " << x;
    }
}

TEST(InputImageLock, AnImageOnePixelHighRepeatsItsOnlyRow)
{
    XHostCallFixture row(4, 1, 1, 1);
    row.Begin();
    XPSInputImageLock lock({0, -3, 4, 4}, 0);
    for (int y = -3; y < 4; ++y)
        EXPECT_EQ(Sample8(lock.GetPixelMap(), 3, y), XHostCallFixture::SampleValue(3, 0, 0)) << "row " << y;
}

TEST(InputImageLock, AnImageWithNoPixelsAtTheLevelGivesZerosWithoutAHostCall)
{
    XHostCallFixture host(1, 1, 1, 1);
    host.Begin();
    // At level -1 this image has no pixels, so the lock hands back a zero-filled map of the
    // rounded rectangle without asking the host.
    XPSInputImageLock lock({0, 0, 10, 10}, -1);
    const XPSPixelMap map = lock.GetPixelMap();
    ExpectRect(map.GetRect(), 0, 0, 100, 100);
    EXPECT_EQ(Sample8(map, 0, 0), 0);
    EXPECT_EQ(Sample8(map, 99, 99), 0);
    EXPECT_EQ(HostCalls(host), 0);
    EXPECT_EQ(lock.GetLevel(), -1);
}

TEST(InputImageLock, AReducedLevelAsksForTheLevelsRate)
{
    XHostCallFixture host(400, 400, 1, 1);
    host.Begin();
    // A quarter-size level: the rate is 4 times 0x10000.
    XPSInputImageLock lock({0, 0, 100, 100}, -2);
    EXPECT_EQ(host.Exchange().Requests().back().inputRate, 4 * 0x10000);
    EXPECT_EQ(lock.GetLevel(), -2);
}

TEST(ReflectCoordinate, FollowsWholeSampleSymmetricReflection)
{
    struct Case
    {
        int p, first, count, expected;
    } cases[] = {
        {-1, 0, 5, 1},  {5, 0, 5, 3},   {8, 0, 5, 0},     {9, 0, 5, 1},    {-8, 0, 5, 0}, {-9, 0, 5, 1},
        {7, 10, 3, 11}, {9, 10, 3, 11}, {-1000, 0, 1, 0}, {1000, 4, 1, 4}, {2, 0, 2, 0},  {-1, 0, 2, 1},
    };
    // The pattern repeats every 2 x (count - 1): for a count of 5, 8 maps to 0 and 9 to 1. For 7
    // in [10, 13), reflecting about 10 gives 13 and then about 12 gives 11. For a count of 2, 2
    // maps to 0.
    for (const Case& c : cases)
        EXPECT_EQ(XPSInputImageLockUsingLockedPixelBuffer::ReflectCoordinate(c.p, c.first, c.count), c.expected)
            << c.p << " in [" << c.first << ", " << c.first + c.count << ")";
}

TEST(HelperForIOLock, RatesAndLevelsCoverTheWholeRangeWithoutOverflow)
{
    PSRect field = {0, 0, 0, 0};
    std::uint32_t rate = 0;
    XPSHelperForIOLock helper(&field, &rate);
    // 0x10000 shifted by 15 is 0x80000000, the last level that fits in 32 bits, so -16 is rejected
    // below.
    for (int level = 0; level >= -15; --level)
    {
        helper.SetLevel(level);
        EXPECT_EQ(rate, std::uint32_t(0x10000) << -level);
        EXPECT_EQ(helper.GetLevel(), level);
        EXPECT_TRUE(helper.IsRateForLevel(level));
    }
    EXPECT_EQ(XPSHelperForIOLock::RateForLevel(-15), 0x80000000u);
}

TEST(HelperForIOLock, ImpossibleLevelsAndRatesFailAnAssertion)
{
    PSRect field = {0, 0, 0, 0};
    std::uint32_t rate = 0;
    XPSHelperForIOLock helper(&field, &rate);
    EXPECT_THROW(helper.SetLevel(1), XAssertionFailedException);
    EXPECT_THROW(helper.SetLevel(-16), XAssertionFailedException);
    // Rates of zero, below 0x10000, or not 0x10000 times a power of two match no level: 0x18000 is
    // 1.5 units and 0x30000 is 3.
    for (std::uint32_t impossible : {0u, 0x8000u, 0x18000u, 0x30000u})
    {
        rate = impossible;
        EXPECT_THROW(helper.GetLevel(), XAssertionFailedException) << std::hex << impossible;
    }
}

TEST(HelperForIOLock, CoversContainedAndEmptyRectangles)
{
    PSRect field = HostRectFromRect({0, 0, 300, 200});
    std::uint32_t rate = 0x10000;
    XPSHelperForIOLock helper(&field, &rate);
    EXPECT_TRUE(helper.Covers({0, 0, 300, 200}));
    EXPECT_TRUE(helper.Covers({150, 20, 290, 190}));
    EXPECT_FALSE(helper.Covers({150, 20, 301, 190}));
    EXPECT_FALSE(helper.Covers({-1, 0, 10, 10}));
    // A rectangle of zero width counts as covered wherever it lies, even outside the buffer.
    EXPECT_TRUE(helper.Covers({2000, 2000, 2000, 2100}));
}

TEST(SelectionLock, WithoutASelectionEveryPixelReadsFullySelected)
{
    XHostCallFixture host(64, 48, 3, 1);
    host.Begin({8, 8, 40, 40});
    // The request spans the whole image, but the lock's rectangle is clipped to the filter
    // rectangle given to Begin.
    XPSSelectionLock lock({0, 0, 64, 48}, 0);
    const XBytePlane mask = lock.GetMask();
    ExpectRect(lock.GetRect(), 8, 8, 40, 40);
    for (int y = 8; y < 40; y += 7)
        for (int x = 8; x < 40; x += 5)
            EXPECT_EQ(mask.At(x, y), 255);
}

TEST(SelectionLock, ReadsTheHostsMaskInImageCoordinates)
{
    XHostCallFixture host(64, 48, 1, 1);
    std::vector<uint8_t> selection(64 * 48);
    // Neighbouring pixels get different values, so a shifted or transposed index would show.
    for (int i = 0; i < 64 * 48; ++i)
        selection[i] = uint8_t((i * 37) % 256);
    host.Source().SetSelection(selection);
    host.Begin({8, 8, 40, 40});
    {
        XPSSelectionLock lock({20, 10, 30, 40}, 0);
        const XBytePlane mask = lock.GetMask();
        for (int y = 10; y < 40; ++y)
            for (int x = 20; x < 30; ++x)
                ASSERT_EQ(mask.At(x, y), selection[y * 64 + x]) << x << ", " << y;
    }
    const int calls = HostCalls(host);
    {
        // This request lies inside the first mask's rectangle, so it is read from the buffer
        // already held, with no new host call.
        XPSSelectionLock covered({22, 12, 28, 38}, 0);
        EXPECT_EQ(covered.GetMask().At(27, 37), selection[37 * 64 + 27]);
    }
    EXPECT_EQ(HostCalls(host), calls);
}

TEST(OutputImageLock, IsClippedToTheFilterRectangle)
{
    XHostCallFixture host(500, 500, 1, 1);
    host.Begin({100, 100, 300, 300});
    {
        // The request runs past the filter rectangle and is cut to 300 on both axes.
        XPSOutputImageLock lock({250, 250, 400, 400});
        ExpectRect(lock.GetPixelMap().GetRect(), 250, 250, 300, 300);
    }
    const int calls = HostCalls(host);
    {
        // Wholly outside: an empty request, which the current buffer covers.
        XPSOutputImageLock outside({400, 400, 500, 500});
    }
    EXPECT_EQ(HostCalls(host), calls);
}

TEST(ImageLocks, OnlyOneOfEachKindMayBeAliveAtATime)
{
    XHostCallFixture host(200, 200, 1, 1);
    host.Begin();
    {
        XPSOutputImageLock first({0, 0, 100, 100});
        // A second output lock while first is alive fails; once first is destroyed a new one is
        // allowed.
        EXPECT_THROW(XPSOutputImageLock({0, 0, 50, 50}), XAssertionFailedException);
    }
    EXPECT_NO_THROW(XPSOutputImageLock({0, 0, 50, 50}));
    {
        XPSSelectionLock first({0, 0, 100, 100}, 0);
        EXPECT_THROW(XPSSelectionLock({0, 0, 50, 50}, 0), XAssertionFailedException);
    }
    EXPECT_NO_THROW(XPSSelectionLock({0, 0, 50, 50}, 0));
    {
        XPSInputImageLock first({0, 0, 100, 100}, 0);
        EXPECT_THROW(XPSInputImageLock({0, 0, 50, 50}, 0), XAssertionFailedException);
    }
    EXPECT_NO_THROW(XPSInputImageLock({0, 0, 50, 50}, 0));
}

TEST(ImageLocks, ACancelDuringTheRequestLeavesNoLiveLockBehind)
{
    {
        XHostCallFixture host(200, 200, 1, 1);
        host.Begin();
        // The fixture's next request reports a cancel: the lock must throw kUserAborted from its
        // constructor.
        host.CancelHost();
        try
        {
            XPSOutputImageLock cancelled({0, 0, 100, 100});
            FAIL() << "the host's cancel was not thrown";
        }
        catch (const XPSException& cancel)
        {
            EXPECT_EQ(cancel.GetKind(), XPSException::kUserAborted);
        }
        // The cancel persists for the rest of the host call, so the input lock fails too; neither
        // failure may leave a request pending.
        EXPECT_THROW(XPSInputImageLock({0, 0, 100, 100}, 0), XPSException);
        EXPECT_EQ(XPSHelperForIOLock::GetPendingRequests(), 0u);
    }
    // A new host call starts clean: both locks succeed, which shows the failed ones left no live
    // lock behind.
    XHostCallFixture next(200, 200, 1, 1);
    next.Begin();
    EXPECT_NO_THROW(XPSOutputImageLock({0, 0, 100, 100}));
    EXPECT_NO_THROW(XPSInputImageLock({0, 0, 100, 100}, 0));
}
