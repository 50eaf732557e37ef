/*
 * Implements the in-process host for the lock tests: two documents holding a recognisable pattern,
 * a FilterRecord whose callbacks reach the fixture, and a pixel exchange serving that record.
 * Begin installs the filter rectangle, the exchange and the Start lock. The static callbacks then
 * record progress, count abort checks and advance the exchange through the active fixture.
 */
#include "LocksTestSupport.h"

#include "HostCodes.h"
#include "XPSHostRect.h"

// The host callbacks take no context, so they reach the fixture through this pointer; only the
// most recently begun fixture is reachable.
XHostCallFixture* XHostCallFixture::active = nullptr;

XHostCallFixture::XHostCallFixture(int width, int height, int planes, int bytesPerSample)
    : source(width, height, planes, bytesPerSample), destination(width, height, planes, bytesPerSample), record(),
      abortChecks(0), abortAtCheck(0)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int z = 0; z < planes; ++z)
            {
                source.SetSample(x, y, z, SampleValue(x, y, z));
                // The destination starts equal to the source, so samples that no filter writes
                // still compare equal after TakeOutput.
                destination.SetSample(x, y, z, SampleValue(x, y, z));
            }
    // Height goes first, then width.
    record.imageSize = PSPoint{int16_t(height), int16_t(width)};
    record.planes = int16_t(planes);
    record.imageMode = int16_t(source.ImageMode());
    record.inputRate = kPSFixedOne;
    record.maskRate = kPSFixedOne;
    record.advanceState = &XHostCallFixture::AdvanceState;
    record.progressProc = &XHostCallFixture::Progress;
    record.abortProc = &XHostCallFixture::TestAbort;
}

XHostCallFixture::~XHostCallFixture()
{
    // The record lock ends while active still points here; active is cleared only after that.
    call.reset();
    active = nullptr;
}

void XHostCallFixture::Begin(const XMathRect& filterRect)
{
    record.filterRect = HostRectFromRect(filterRect);
    exchange.reset(new PixelExchange(source, destination, record));
    // active is set before the lock is taken, so callbacks from that point on reach this fixture.
    active = this;
    call.reset(new XPSFilterRecordLock(&record, kPSSelectorStart));
}

void XHostCallFixture::Begin()
{
    const XMathRect image = {0, 0, source.Width(), source.Height()};
    Begin(image);
}

std::uint16_t XHostCallFixture::SampleValue(int x, int y, int plane)
{
    // For example, (1, 2, plane 1) gives 7 + 26 + 101 = 134; the modulo keeps every value within 0
    // to 255.
    return std::uint16_t((x * 7 + y * 13 + plane * 101) % 256);
}

void XHostCallFixture::FillInBlocks(int size)
{
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x)
            for (int z = 0; z < source.Planes(); ++z)
                source.SetSample(x, y, z, SampleValue(x / size, y / size, z));
}

PSOSErr PS_HOST_API XHostCallFixture::AdvanceState()
{
    return active->exchange->Advance();
}

void PS_HOST_API XHostCallFixture::Progress(int32_t done, int32_t total)
{
    // -1 marks a report on any scale other than thousandths, so it can never match an expected
    // value.
    active->progress.push_back(total == 1000 ? done : -1);
}

PSBoolean PS_HOST_API XHostCallFixture::TestAbort()
{
    ++active->abortChecks;
    // The count is already 1 at the first check, so 0 never matches; AbortAtCheck(3) answers yes
    // on the third check only.
    return active->abortChecks == active->abortAtCheck;
}
