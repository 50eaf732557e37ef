#ifndef PIXELEXCHANGE_H
#define PIXELEXCHANGE_H

#include <cstdint>
#include <functional>
#include <vector>

#include "FilterRecord.h"
#include "HostDocument.h"

// What a filter asked for at one advanceState call, as it stood in the record.
struct HostRequest
{
    PSRect inRect;
    PSFixed inputRate;
    int16_t inLoPlane;
    int16_t inHiPlane;
    PSRect outRect;
    int16_t outLoPlane;
    int16_t outHiPlane;
    PSRect maskRect;
    PSFixed maskRate;
};

struct PixelExchangeCounters
{
    int advanceStateCalls = 0;
    int inputFills = 0;   // input buffers made anew
    int outputFills = 0;
    int maskFills = 0;
    int outputTakes = 0;  // output buffers copied back into the document
};

// The host's side of advanceState. At each call it takes the pixels written into the previous
// output buffer, then serves the input, output and mask rectangles that the record asks for:
// - input: inRect in the coordinates of the image reduced by inputRate (a power of two >= 1.0 in
//   16.16), planes inLoPlane .. inHiPlane interleaved; a reduced sample is the box average of the
//   full-resolution samples it covers;
// - output: outRect at full resolution, planes outLoPlane .. outHiPlane interleaved, filled with
//   the document's current pixels;
// - mask: maskRect reduced by maskRate, one byte per pixel; maskData is null without a selection.
// The steps of each buffer are written into the record. A buffer whose request did not change is
// kept as it is (same address, same content). Rectangles must lie inside the image at their
// level; an empty rectangle releases its buffer.
class PixelExchange
{
public:
    // source: the unfiltered document; destination: where the output goes (the same size and
    // layout). Both and the record must outlive the exchange.
    PixelExchange(const HostDocument& source, HostDocument& destination, FilterRecord& record);

    // The advanceState call: 0, kPSUserCanceledErr after the user cancelled, kPSParamErr for a
    // request the host cannot serve (left unserved: data pointers null).
    PSOSErr Advance();
    // Copies the current output buffer into the destination (after Start and Continue return).
    void TakeOutput();
    // The user asked to cancel: every later Advance answers kPSUserCanceledErr.
    void Cancel() { cancelled_ = true; }

    const PixelExchangeCounters& Counters() const { return counters_; }
    const std::vector<HostRequest>& Requests() const { return requests_; }

private:
    struct Buffer
    {
        bool held = false;
        PSRect rect = {0, 0, 0, 0};
        int factor = 1;
        int loPlane = 0;
        int hiPlane = 0;
        std::vector<uint8_t> bytes;
    };

    PSOSErr ServeInput();
    PSOSErr ServeOutput();
    PSOSErr ServeMask();
    static bool SameRequest(const Buffer& a, const Buffer& b);
    // Brings a buffer to the wanted request: released for an empty rectangle or an invalid
    // request, kept when unchanged, else made anew by fill.
    PSOSErr Serve(Buffer& buffer, const Buffer& wanted, bool valid,
                  const std::function<void(Buffer&)>& fill, int& fills);
    void FillMaskBuffer(Buffer& buffer);
    bool PlanesValid(int loPlane, int hiPlane) const;
    void FillImageBuffer(Buffer& buffer, const HostDocument& document);
    void WriteBufferIntoRecord(const Buffer& buffer, void*& data, int32_t& rowBytes,
                               int32_t& columnBytes, int32_t& planeBytes) const;

    const HostDocument& source_;
    HostDocument& destination_;
    FilterRecord& record_;
    Buffer input_;
    Buffer output_;
    Buffer mask_;
    bool cancelled_ = false;
    PixelExchangeCounters counters_;
    std::vector<HostRequest> requests_;
};

// The integer reduction factor of a 16.16 sampling rate, or 0 when the host cannot serve it
// (below 1.0 or not a power of two).
int ReductionFactor(PSFixed rate);
bool IsEmptyRect(const PSRect& rect);
// Whether a rectangle lies in the image reduced by factor, which holds only the pixels whose
// full-resolution block lies wholly inside the image.
bool RectInsideImage(const PSRect& rect, const HostDocument& document, int factor);

#endif
