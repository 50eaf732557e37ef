// The framework's access to the host: the filter-record lock, the record's readers,
// advance state, the cached procedure tables, shared handles and their reader, suites.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "FakeFilterRecord.h"
#include "HostCodes.h"
#include "HostSuites.h"
#include "LocatedFailure.h"
#include "XAssertionFailedException.h"
#include "XMemoryLock.h"
#include "XOSErrException.h"
#include "XPSException.h"
#include "XPSFilterRecordLock.h"
#include "XPSGetStuffFromFilterRecord.h"
#include "XPSHandleDataReader.h"
#include "XPSSuiteHolder.h"
#include "XPSSuitesForFilter.h"
#include "XPSUtility.h"

namespace
{
// Arguments come in XMathRect's left, top, right, bottom order. The host's PSRect is filled as
// top, left, bottom, right, so HostRect(10,20,300,200) reads back as XMathRect{10,20,300,200}.
PSRect HostRect(int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    const PSRect rectangle = {top, left, bottom, right};
    return rectangle;
}
}

TEST(FilterRecordLock, HoldsTheRecordOfTheCallAndReleasesOnDestruction)
{
    FakeHost host;
    {
        XPSFilterRecordLock lock(&host.record, kPSSelectorStart);
        // The lock's state is static: IsLocked and GetFilterRecord are read without a lock object.
        EXPECT_TRUE(XPSFilterRecordLock::IsLocked());
        EXPECT_EQ(&host.record, XPSFilterRecordLock::GetFilterRecord());
        EXPECT_EQ(&host.basicSuite, XPSFilterRecordLock::GetBasicSuite());
    }
    EXPECT_FALSE(XPSFilterRecordLock::IsLocked());
    // Once the lock is gone, reading the record raises an assertion in XPSFilterRecordLock.cpp
    // instead of returning the old pointer.
    EXPECT_ASSERTION_IN(XPSFilterRecordLock::GetFilterRecord(), "XPSFilterRecordLock.cpp");
}

TEST(FilterRecordLock, AboutRecordsOnlyTheBasicSuite)
{
    FakeHost host;
    // A separate copy of the basic suite, so the check proves the lock takes it from the about
    // record and not from host.record.
    SPBasicSuite aboutSuite = host.basicSuite;
    host.about.sSPBasic = &aboutSuite;
    XPSFilterRecordLock lock(&host.about, kPSSelectorAbout);
    EXPECT_FALSE(XPSFilterRecordLock::HasFilterRecord());
    EXPECT_EQ(&aboutSuite, XPSFilterRecordLock::GetBasicSuite());
}

TEST(FilterRecordLock, NestedCallFailsAndLeavesTheOuterLockHeld)
{
    FakeHost host;
    XPSFilterRecordLock outer(&host.record, kPSSelectorStart);
    // A second lock while one is held asserts. The outer lock keeps its record, so the failed
    // constructor leaves the lock it did not take.
    EXPECT_ASSERTION_IN(XPSFilterRecordLock nested(&host.record, kPSSelectorContinue), "XPSFilterRecordLock.cpp");
    EXPECT_TRUE(XPSFilterRecordLock::IsLocked());
    EXPECT_EQ(&host.record, XPSFilterRecordLock::GetFilterRecord());
}

TEST(FilterRecordLock, NullRecordIsRefusedWithoutTakingTheLock)
{
    // Both the About and Start paths refuse a null record and leave the lock free afterwards.
    for (short selector : {kPSSelectorAbout, kPSSelectorStart})
    {
        EXPECT_ASSERTION_IN(XPSFilterRecordLock refused(0, selector), "XPSFilterRecordLock.cpp");
        EXPECT_FALSE(XPSFilterRecordLock::IsLocked()) << "selector " << selector;
    }
}

TEST(FilterRecordReaders, ImageRectangleAtLevels)
{
    FakeHost host;
    XPSFilterRecordLock lock(&host.record, kPSSelectorStart);
    struct Case
    {
        int16_t width, height;
        int level;
        XMathRect expected;
    };
    // Level n scales each size by 2^n. At level -2, 1000x600 becomes 250x150. Odd sizes truncate,
    // so 1001x601 at -1 gives 500x300, and level 1 doubles to 2000x1200.
    const Case cases[] = {{1000, 600, 0, {0, 0, 1000, 600}},
                          {1000, 600, -2, {0, 0, 250, 150}},
                          {1000, 600, -3, {0, 0, 125, 75}},
                          {1001, 601, -1, {0, 0, 500, 300}},
                          {1000, 600, 1, {0, 0, 2000, 1200}}};
    for (const Case& c : cases)
    {
        host.record.imageSize.h = c.width;
        host.record.imageSize.v = c.height;
        EXPECT_EQ(c.expected, XPSGetStuffFromFilterRecord::GetImageRectAtLevel(c.level))
            << c.width << "x" << c.height << " at " << c.level;
    }
}

TEST(FilterRecordReaders, OutsideImageAtTheEdges)
{
    FakeHost host;
    host.record.imageSize.h = 100;
    host.record.imageSize.v = 80;
    XPSFilterRecordLock lock(&host.record, kPSSelectorStart);
    // The image is 100x80. A right edge of 100 is still inside while 101 is outside, and a
    // negative left is outside. At level -1 the image is 50x40, so a right edge of 51 is outside.
    EXPECT_FALSE(XPSGetStuffFromFilterRecord::IsOutsideImage(XMathRect{90, 0, 100, 80}, 0));
    EXPECT_TRUE(XPSGetStuffFromFilterRecord::IsOutsideImage(XMathRect{90, 0, 101, 80}, 0));
    EXPECT_TRUE(XPSGetStuffFromFilterRecord::IsOutsideImage(XMathRect{-1, 0, 10, 10}, 0));
    EXPECT_FALSE(XPSGetStuffFromFilterRecord::IsOutsideImage(XMathRect{0, 0, 50, 40}, -1));
    EXPECT_TRUE(XPSGetStuffFromFilterRecord::IsOutsideImage(XMathRect{0, 0, 51, 40}, -1));
}

TEST(FilterRecordReaders, FilterRectangleAndImageModeComeFromTheRecord)
{
    FakeHost host;
    host.record.filterRect = HostRect(10, 20, 300, 200);
    host.record.imageMode = kPSModeGray16;
    XPSFilterRecordLock lock(&host.record, kPSSelectorStart);
    EXPECT_EQ((XMathRect{10, 20, 300, 200}), XPSGetStuffFromFilterRecord::GetFilterRect());
    // Level -1 halves each coordinate: {10,20,300,200} becomes {5,10,150,100}.
    EXPECT_EQ((XMathRect{5, 10, 150, 100}), GetFilterRectAtLevel(-1));
    EXPECT_EQ(kPSModeGray16, XPSGetStuffFromFilterRecord::GetImageMode());
}

TEST(AdvanceHostState, HostAnswersBecomeResultsOrExceptions)
{
    FakeHost host;
    XPSFilterRecordLock lock(&host.record, kPSSelectorStart);

    // With the fake host's default answer, the call returns normally after one call to the host.
    AdvanceHostState();
    EXPECT_EQ(1, host.advanceCalls);

    // A cancel becomes an XPSException of kind kUserAborted, without a source location.
    host.advanceResult = kPSUserCanceledErr;
    try
    {
        AdvanceHostState();
        ADD_FAILURE() << "a cancel must be thrown";
    }
    catch (const XPSException& cancel)
    {
        EXPECT_EQ(XPSException::kUserAborted, cancel.GetKind());
        EXPECT_FALSE(cancel.HasSourceLocation());
    }

    // Any other code becomes an XOSErrException that keeps the code. Its description carries the
    // number, located in XPSUtility.cpp.
    host.advanceResult = kPSMemFullErr;
    try
    {
        AdvanceHostState();
        ADD_FAILURE() << "a host error must be thrown";
    }
    catch (const XOSErrException& error)
    {
        EXPECT_EQ(kPSMemFullErr, error.GetCode());
        EXPECT_TRUE(IsLocatedText(error.GetDescription(), "OSErr:-108", "XPSUtility.cpp"));
        EXPECT_TRUE(error.HasSourceLocation());
    }
}

TEST(HostProcedureTables, FirstTableIsKeptForTheProcess)
{
    FakeHost host;
    {
        XPSFilterRecordLock lock(&host.record, kPSSelectorStart);
        // The tables are cached at the first lock in the process. FakeHost::handleProcs is static,
        // so whichever test locked first cached this same table. The second lock below offers
        // another table, yet the cached one is returned.
        EXPECT_EQ(&FakeHost::handleProcs, XPSSuitesForFilter::GetHandleProcs());
        EXPECT_EQ(&FakeHost::propertyProcs, XPSSuitesForFilter::GetPropertyProcs());
    }
    PSHandleProcs otherTable = FakeHost::handleProcs;
    host.record.handleProcs = &otherTable;
    XPSFilterRecordLock lock(&host.record, kPSSelectorContinue);
    EXPECT_EQ(&FakeHost::handleProcs, XPSSuitesForFilter::GetHandleProcs());
}

TEST(SharedHandle, LockedWhileSharedThenUnlockedAndDisposedOnce)
{
    FakeHost host;
    XPSFilterRecordLock lock(&host.record, kPSSelectorStart);
    const PSHandle handle = host.NewHandle(std::vector<char>{'E', 'x', 'i', 'f'});
    {
        // Wrapping the handle locks it once. The copy below shares that lock instead of locking
        // again.
        XPSSharedHandle first(handle);
        EXPECT_EQ(1, host.locks);
        XPSSharedHandle second = first; // NOLINT(performance-unnecessary-copy-initialization): the copy is under test
        EXPECT_EQ(4, second.GetSize());
        EXPECT_EQ(0, std::memcmp("Exif", second.GetData(), 4));
    }
    // After both holders are gone, the handle has been unlocked once and disposed once.
    EXPECT_EQ(1, host.unlocks);
    EXPECT_EQ(1, host.disposals);

    {
        // A null handle gives size 0 and null data. The unchanged counters show the host was not
        // called.
        XPSSharedHandle none(0);
        EXPECT_EQ(0, none.GetSize());
        EXPECT_EQ(nullptr, none.GetData());
    }
    EXPECT_EQ(1, host.locks);
    EXPECT_EQ(1, host.disposals);
}

TEST(HandleDataReader, CopiesRangesInsideTheBlockAndRefusesOthers)
{
    FakeHost host;
    XPSFilterRecordLock lock(&host.record, kPSSelectorStart);
    const std::vector<char> block = {'I', 'I', '*', 0, 8, 0, 0, 0};
    XPSHandleDataReader reader(boost::shared_ptr<XPSSharedHandle>(new XPSSharedHandle(host.NewHandle(block))));

    // Read copies the bytes into new lockable memory. Offset 4 with count 4 gives the block's last
    // four bytes.
    XSharedLockableMemory copy = reader.Read(4, 4);
    XMemoryLock view(&copy);
    EXPECT_EQ(4u, copy.Size());
    EXPECT_EQ(0, std::memcmp(&block[4], view.GetData(), 4));
    view.Release();

    // A range may end exactly at the block's end, and an empty read at offset 8 is allowed.
    EXPECT_EQ(8u, reader.Read(0, 8).Size());
    EXPECT_EQ(0u, reader.Read(8, 0).Size());
    struct Range
    {
        std::uint32_t offset, count;
    };
    // Each range is refused. 5+4 ends at 9, past the 8 bytes, and 9+0 starts past the end. The
    // last two overflow a 32-bit offset+count and are still refused.
    for (const Range& outside : {Range{5, 4}, Range{9, 0}, Range{1, 0xFFFFFFFFu}, Range{0xFFFFFFFFu, 2}})
    {
        SCOPED_TRACE(std::to_string(outside.offset) + "+" + std::to_string(outside.count));
        EXPECT_ASSERTION_IN(reader.Read(outside.offset, outside.count), "XPSHandleDataReader.cpp");
    }
}

TEST(SuiteHolder, AcquiresThroughTheBasicSuiteAndReleasesWhenLeavingScope)
{
    FakeHost host;
    const PSGetFileListSuite4 fileList = {0, 0, 0, 0};
    host.offeredSuite = kPSGetFileListSuiteName;
    host.suite = &fileList;
    XPSFilterRecordLock lock(&host.record, kPSSelectorStart);
    {
        // Constructing the holder acquires nothing. Acquire goes through the basic suite of the
        // locked record.
        XPSSuiteHolder holder(kPSGetFileListSuiteName, kPSGetFileListSuiteVersion4);
        holder.Acquire();
        EXPECT_EQ(&fileList, holder.GetSuite());
        // Release waits for the holder's destruction.
        EXPECT_EQ(0, host.releases);
    }
    EXPECT_EQ(1, host.acquisitions);
    EXPECT_EQ(1, host.releases);
}

TEST(SuiteHolder, FailedAcquisitionIsAnOSErrExceptionWithTheCode)
{
    struct Case
    {
        bool withBasicSuite;
        long expectedCode;
    };
    // An unoffered name gives kSPSuiteNotFoundError. A record without a basic suite gives
    // kSPBadParameterError.
    for (const Case& c : {Case{true, kSPSuiteNotFoundError}, Case{false, kSPBadParameterError}})
    {
        FakeHost host;
        if (!c.withBasicSuite)
            host.record.sSPBasic = 0;
        XPSFilterRecordLock lock(&host.record, kPSSelectorStart);
        XPSSuiteHolder holder("Some Suite Nobody Offers", 1);
        try
        {
            holder.Acquire();
            ADD_FAILURE() << "acquisition must fail";
        }
        catch (const XOSErrException& error)
        {
            EXPECT_EQ(c.expectedCode, error.GetCode());
            EXPECT_TRUE(
                IsLocatedText(error.GetDescription(), "OSErr:" + std::to_string(c.expectedCode), "XPSSuiteHolder.cpp"));
        }
        // After a failure, the holder keeps the code and returns a null suite.
        EXPECT_EQ(c.expectedCode, holder.GetError());
        EXPECT_EQ(nullptr, holder.GetSuite());
    }
}
