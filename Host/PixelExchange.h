#ifndef PIXELEXCHANGE_H
#define PIXELEXCHANGE_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FilterRecord.h"
#include "HostBufferMemory.h"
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
    int inputFills = 0; // input buffers made anew
    int outputFills = 0;
    int maskFills = 0;
    int outputTakes = 0; // output buffers copied back into the document
};

// How the host serves its buffers.
struct PixelExchangeRules
{
    // Strict: every buffer has padded rows (the padding varies from buffer to buffer), every other
    // image buffer carries one more plane per pixel than was asked for, the column and plane steps
    // are written as 0 wherever the interleaved default applies, the bytes between samples hold
    // poison (and writing into them is a fault), and every changed request is served from fresh
    // guarded memory (see HostBufferMemory). Otherwise buffers are dense and their steps written
    // out, as a lenient host serves them.
    bool strict = true;
    // New output buffers start with the current result; otherwise with the host's output poison
    // (OutputPoison), as a host does that does not copy the source into the destination first.
    bool outputStartsWithImage = false;
};

// The host's side of advanceState. At each call it takes the pixels written into the previous
// output buffer, then serves the input, output and mask rectangles that the record asks for:
// - input: inRect in the coordinates of the image reduced by inputRate (a power of two >= 1.0 in
//   16.16), planes inLoPlane .. inHiPlane interleaved; a reduced sample is the box average of the
//   full-resolution samples it covers;
// - output: outRect at full resolution, planes outLoPlane .. outHiPlane interleaved, starting as
//   the rules say;
// - mask: maskRect reduced by maskRate, one byte per pixel; maskData is null without a selection.
// The steps of each buffer are written into the record. A buffer whose request did not change is
// kept as it is (same address, same content). Rectangles must lie inside the image at their
// level; an empty rectangle releases its buffer.
class PixelExchange
{
public:
    // source: the unfiltered document; destination: where the output goes (the same size and
    // layout). Both and the record must outlive the exchange.
    PixelExchange(const HostDocument& source, HostDocument& destination, FilterRecord& record,
                  const PixelExchangeRules& rules = PixelExchangeRules());
    PixelExchange(const PixelExchange&) = delete;
    PixelExchange& operator=(const PixelExchange&) = delete;

    // The advanceState call: 0, kPSUserCanceledErr after the user cancelled, kPSParamErr for a
    // request the host cannot serve (left unserved: data pointers null), kPSMemFullErr when the
    // memory for a buffer cannot be had.
    PSOSErr Advance();
    // Copies the current output buffer into the destination (after Start and Continue return).
    void TakeOutput();
    // The user asked to cancel: every later Advance answers kPSUserCanceledErr.
    void Cancel() { cancelled_ = true; }

    const PixelExchangeRules& Rules() const { return rules_; }
    const PixelExchangeCounters& Counters() const { return counters_; }
    const std::vector<HostRequest>& Requests() const { return requests_; }
    // Strict mode: how many bytes between the output samples the filter changed, and where the
    // first one lies (empty when none).
    int PaddingWrites() const { return paddingWrites_; }
    const std::string& FirstPaddingWrite() const { return firstPaddingWrite_; }
    // Strict mode: whether a sample of the destination was in an output buffer that the host took.
    bool Taken(int x, int y, int plane) const
    {
        return !taken_.empty() && taken_[(size_t(y) * destination_.Width() + x) * destination_.Planes() + plane];
    }

private:
    struct Request
    {
        PSRect rect = {0, 0, 0, 0};
        int factor = 1;
        int loPlane = 0;
        int hiPlane = 0;
    };
    struct Buffer
    {
        Request request;
        int rowBytes = 0;
        int columnBytes = 0;
        bool defaultColumnStep = false; // the record's column step is written as 0
        std::unique_ptr<HostBufferMemory> memory;

        bool Held() const { return memory != nullptr; }
    };
    enum class Kind
    {
        kInput,
        kOutput,
        kMask
    };

    PSOSErr ServeInput();
    PSOSErr ServeOutput();
    PSOSErr ServeMask();
    // Brings a buffer to the wanted request: released for an empty rectangle or an invalid
    // request, kept when unchanged, else made anew.
    PSOSErr Serve(Buffer& buffer, const Request& wanted, bool valid, Kind kind);
    void MakeBuffer(Buffer& buffer, const Request& wanted, Kind kind);
    void FillImageBuffer(Buffer& buffer, Kind kind);
    void FillMaskBuffer(Buffer& buffer);
    void CheckPadding(const Buffer& buffer);
    bool PlanesValid(int loPlane, int hiPlane) const;
    void WriteBufferIntoRecord(const Buffer& buffer, void*& data, int32_t& rowBytes, int32_t& columnBytes,
                               int32_t& planeBytes) const;

    const HostDocument& source_;
    HostDocument& destination_;
    FilterRecord& record_;
    PixelExchangeRules rules_;
    Buffer input_;
    Buffer output_;
    Buffer mask_;
    bool cancelled_ = false;
    int buffersMade_ = 0;
    int paddingWrites_ = 0;
    std::string firstPaddingWrite_;
    std::vector<bool> taken_;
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
