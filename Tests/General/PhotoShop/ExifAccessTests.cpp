// The document's EXIF block and optics asked of the host through the property and handle
// procedures: the availability test, host errors, the block's reader, and optics that are
// read again at every host call.

#include <gtest/gtest.h>

#include <string>

#include "ExifTestSupport.h"
#include "FakeEXIFHost.h"
#include "FilterRecord.h"
#include "GetDocumentEXIFOptics.h"
#include "HostCodes.h"
#include "HostHandles.h"
#include "MakeEXIFDataReader.h"
#include "XMemoryLock.h"
#include "XOSErrException.h"
#include "XPSEXIF.h"
#include "XPSFilterRecordLock.h"

namespace
{
typedef FakeEXIFHostCall HostCall;
// The one process-wide answer that the fake property procedure reads, so each test sets what the
// next host call will see.
EXIFPropertyAnswer& answer = EXIFAnswer();

class EXIFAccess : public ::testing::Test
{
protected:
    // The answer is shared by the whole process, so it is cleared before each test; the live
    // handle count is kept so TearDown can check that every handle the fake host made was disposed
    // of.
    void SetUp() override
    {
        ResetEXIFAnswer();
        liveHandles = HostHandles::LiveHandleCount();
    }
    // The checks run after the test body, including after exceptions caught inside it, so a leaked
    // or still-locked handle fails the test that caused it.
    void TearDown() override
    {
        EXPECT_EQ(liveHandles, HostHandles::LiveHandleCount()) << "every handle the host gave is disposed of";
        EXPECT_EQ(0, HostHandles::LockedHandleCount());
    }

    // The f-number is fNumerator / 10, and the pixel size falls as the resolution rises: 28 and
    // 4000 are expected to give f/2.8 and 6.35e-6, while 56 and 2000 give f/5.6 and 12.7e-6.
    static Bytes OpticsBlock(std::uint32_t fNumerator, std::uint32_t resolution)
    {
        ExifBlockBuilder b(false);
        return b.Ifd0Text(271, "Mk")
            .ExifRational(33437, fNumerator, 10)
            .ExifRational(41486, resolution, 1)
            .ExifShort(41488, 2)
            .ExifText(272, "Md")
            .Build();
    }

    int liveHandles = 0;
};
}

TEST_F(EXIFAccess, AvailabilityAsksForTheEXIFPropertyAndReleasesTheBlock)
{
    // Any non-empty block counts as available; its bytes are not parsed here.
    answer.block = Bytes{1, 2, 3};
    {
        HostCall call;
        EXPECT_TRUE(HostProvidesEXIF());
        EXPECT_EQ(kPSDefaultHostSignature, answer.askedSignature) << "'8BIM' when the record has no signature";
        EXPECT_EQ(kPSPropertyEXIF, answer.askedKey);
    }
    {
        HostCall call(PSFourCharCode("ABCD"));
        EXPECT_TRUE(HostProvidesEXIF());
        EXPECT_EQ(PSFourCharCode("ABCD"), answer.askedSignature);
    }
    // The fake still hands back the block here, yet the answer must be no: the host error decides
    // over the bytes.
    answer.error = kPSPropertyUndefined;
    HostCall call;
    EXPECT_FALSE(HostProvidesEXIF());
}

TEST_F(EXIFAccess, AvailabilityOutsideAHostCallIsNo)
{
    // No FakeEXIFHostCall is alive, so there is no record to ask through, and the property
    // procedure must not be reached at all.
    EXPECT_FALSE(HostProvidesEXIF());
    EXPECT_EQ(0, answer.calls);
}

TEST_F(EXIFAccess, ReaderOverTheBlockOrNoneOrTheHostError)
{
    HostCall call;
    // Read(2, 3) gives a copy whose first byte is the 42 at index 2 of this five-byte block.
    answer.block = Bytes{'I', 'I', 42, 0, 8};
    const boost::shared_ptr<XDataReader> reader = MakeEXIFDataReader();
    ASSERT_TRUE(reader);
    EXPECT_EQ(5u, reader->GetSize());
    XSharedLockableMemory copy = reader->Read(2, 3);
    XMemoryLock lock(&copy);
    EXPECT_EQ(42, static_cast<unsigned char*>(lock.GetData())[0]);

    // An empty block gives a null reader and a false result, not an error.
    answer.block.clear();
    EXPECT_FALSE(MakeEXIFDataReader()) << "a document without EXIF data";
    EXPECT_FALSE(ReadDocumentEXIF());

    // A host error with a block present must come out as an XOSErrException that carries the code
    // and names the file that raised it.
    answer.error = -108;
    answer.block = Bytes{1};
    try
    {
        ReadDocumentEXIF();
        ADD_FAILURE() << "no exception";
    }
    catch (const XOSErrException& failure)
    {
        EXPECT_EQ(-108, failure.GetCode());
        EXPECT_NE(std::string::npos, failure.GetDescription().find("XPSEXIF.cpp"));
    }
}

TEST_F(EXIFAccess, OpticsOfTheDocumentAreReadAgainAtEveryHostCall)
{
    // Each scope below is a separate host call: the optics are kept within a call, so the second
    // call must read the new block and not return first.
    answer.block = OpticsBlock(28, 4000);
    boost::shared_ptr<XPixelSizeAndFStopFromEXIF> first;
    {
        HostCall call;
        first = GetDocumentEXIFOptics();
        ASSERT_TRUE(first);
        EXPECT_EQ(2.8f, *first->GetFStopHolder()->GetValue());
        EXPECT_FLOAT_EQ(6.35e-6f, *first->GetPixelSizeHolder()->GetValue());
        EXPECT_EQ("Mk", *first->GetMake());
        EXPECT_EQ("Md", *first->GetModel());
        EXPECT_TRUE(HasCompleteEXIFOptics());
        EXPECT_FALSE(EXIFLacksFNumber());
        EXPECT_EQ(first, GetDocumentEXIFOptics()) << "kept for the rest of the call";
    }
    // The next run, on another document.
    answer.block = OpticsBlock(56, 2000);
    {
        HostCall call;
        const boost::shared_ptr<XPixelSizeAndFStopFromEXIF> second = GetDocumentEXIFOptics();
        ASSERT_TRUE(second);
        EXPECT_EQ(5.6f, *second->GetFStopHolder()->GetValue());
        EXPECT_FLOAT_EQ(12.7e-6f, *second->GetPixelSizeHolder()->GetValue());
    }
    // first outlives its host call and is released here, before TearDown checks the handle counts.
    first.reset();
}

TEST_F(EXIFAccess, NoOpticsWithoutAnFNumberOrWithoutTheProperty)
{
    const struct
    {
        const char* name;
        PSOSErr error;
        Bytes block;
    } cases[] = {
        {"no EXIF data", kPSNoErr, Bytes()},
        {"no aperture", kPSNoErr, ExifBlockBuilder(false).ExifShort(41488, 2).Build()},
        {"manual lens 0/0", kPSNoErr, OpticsBlock(0, 4000)},
        {"host without the property", kPSPropertyUndefined, OpticsBlock(28, 4000)},
    };
    // In every case the result is null and EXIFLacksFNumber is true, so a missing property, an
    // empty block and an f-number of 0/0 are treated alike.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        answer.error = c.error;
        answer.block = c.block;
        HostCall call;
        EXPECT_FALSE(GetDocumentEXIFOptics());
        EXPECT_FALSE(HasCompleteEXIFOptics());
        EXPECT_TRUE(EXIFLacksFNumber());
    }
}

TEST_F(EXIFAccess, FNumberWithoutPixelSizeIsNotComplete)
{
    // Only the f-number is written: the optics exist but are incomplete, and EXIFLacksFNumber
    // stays false because it looks at the f-number alone.
    ExifBlockBuilder b(true);
    answer.block = b.ExifRational(33437, 4, 1).Build();
    HostCall call;
    ASSERT_TRUE(GetDocumentEXIFOptics());
    EXPECT_TRUE(EXIFHasFNumber(*GetDocumentEXIFOptics()));
    EXPECT_FALSE(EXIFHasPixelSize(*GetDocumentEXIFOptics()));
    EXPECT_FALSE(HasCompleteEXIFOptics());
    EXPECT_FALSE(EXIFLacksFNumber());
}
