#ifndef LOCKSTESTSUPPORT_H
#define LOCKSTESTSUPPORT_H

#include <cstdint>
#include <memory>
#include <vector>

#include "FilterRecord.h"
#include "HostDocument.h"
#include "PixelExchange.h"
#include "XMathRect.h"
#include "XPSFilterRecordLock.h"

// A host call in progress, in this process: a document served by the stand-in host's
// pixel exchange through a FilterRecord locked as during Start. The image locks, the
// tiled run and the previews talk to it exactly as they talk to a host.
class XHostCallFixture
{
public:
    // A document whose sample (x, y, plane) is SampleValue(x, y, plane) in its range.
    XHostCallFixture(int width, int height, int planes, int bytesPerSample);
    ~XHostCallFixture();

    // Begins the call (locks the record). The filter rectangle defaults to the image.
    void Begin(const XMathRect& filterRect);
    void Begin();

    // The recognisable sample of the test documents: distinct for neighbouring pixels and
    // planes, within the 8-bit range.
    static std::uint16_t SampleValue(int x, int y, int plane);
    // Refills the source so that every block of size x size pixels is of one value,
    // SampleValue(x / size, y / size, plane): reduced levels down to 1/size are then exact.
    void FillInBlocks(int size);
    // The user cancels: every later host request answers the cancel.
    void CancelHost() { exchange->Cancel(); }

    HostDocument& Source() { return source; }
    const HostDocument& Destination() const { return destination; }
    FilterRecord& Record() { return record; }
    const PixelExchange& Exchange() const { return *exchange; }
    // Copies what the filter wrote into the last output buffer into the destination, as a
    // host does when Start returns.
    void TakeOutput() { exchange->TakeOutput(); }

    // Host progress calls (thousandths) and the abort check that answers yes (0 = never).
    const std::vector<int>& ProgressReports() const { return progress; }
    int AbortChecks() const { return abortChecks; }
    void AbortAtCheck(int check) { abortAtCheck = check; }

private:
    static PSOSErr PS_HOST_API AdvanceState();
    static void PS_HOST_API Progress(int32_t done, int32_t total);
    static PSBoolean PS_HOST_API TestAbort();

    static XHostCallFixture* active;

    HostDocument source;
    HostDocument destination;
    FilterRecord record;
    std::unique_ptr<PixelExchange> exchange;
    std::unique_ptr<XPSFilterRecordLock> call;
    std::vector<int> progress;
    int abortChecks;
    int abortAtCheck;
};

#endif
