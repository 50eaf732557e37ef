/*
 * Serves a filter's pixel requests. Each Advance logs the filter record's requests and copies the
 * previously held output buffer into the destination document. It then makes or keeps the input,
 * output and mask buffers and writes their addresses and steps back into the record. An unchanged
 * request keeps its buffer. A strict host pads rows, adds a plane to every other image buffer and
 * fills padding and unwritten output with poison, and checks that padding again when it takes the
 * output. Reduced buffers are averaged from the document; full-scale image buffers are copied row
 * by row.
 */
#include "PixelExchange.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "BoxAverage.h"
#include "HostCodes.h"
#include "HostPoison.h"

namespace
{
bool SameRect(const PSRect& a, const PSRect& b)
{
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

int RectWidth(const PSRect& rect)
{
    return rect.right - rect.left;
}
int RectHeight(const PSRect& rect)
{
    return rect.bottom - rect.top;
}

// A 16-bit value is copied in the machine's byte order; memcpy makes no assumption about the
// alignment of p.
void WriteSample(uint8_t* p, int bytesPerSample, uint16_t value)
{
    if (bytesPerSample == 1)
        *p = uint8_t(value);
    else
        std::memcpy(p, &value, sizeof value);
}

// Copies count pixels of pixelBytes each from one strided run into another; a dense run on both
// sides is one block.
void CopyPixels(const uint8_t* from, int fromStep, uint8_t* to, int toStep, int pixelBytes, int count)
{
    // The run is dense on both sides only when every document plane is asked and the buffer column
    // has no extra plane. Then a whole row is one memcpy; otherwise there is one memcpy a pixel.
    if (fromStep == pixelBytes && toStep == pixelBytes)
    {
        std::memcpy(to, from, size_t(pixelBytes) * count);
        return;
    }
    for (int i = 0; i < count; ++i, from += fromStep, to += toStep)
        std::memcpy(to, from, pixelBytes);
}

// Every row of a reduced image buffer, from the document's pixels.
template <class Sample>
void AverageBlocks(const HostDocument& document, const PSRect& rect, int factor, int loPlane, int planes, uint8_t* data,
                   int rowBytes, int columnBytes)
{
    // The lambda gives the address of plane loPlane at a document pixel. Each buffer row is
    // written at data + (y - top) * rowBytes, with rect counted in reduced pixels.
    const auto firstSample = [&](int x, int y) { return document.PixelBytes(x, y) + loPlane * sizeof(Sample); };
    for (int y = rect.top; y < rect.bottom; ++y)
        BoxAverageRow<Sample>(firstSample, document.Planes() * int(sizeof(Sample)), planes, rect.left, y,
                              rect.right - rect.left, factor, data + size_t(y - rect.top) * rowBytes, columnBytes);
}

std::string RowsAndColumns(const PSRect& rect)
{
    // Bounds are shown inclusive: left 0 and right 4 read as columns 0..3.
    return "rows " + std::to_string(rect.top) + ".." + std::to_string(rect.bottom - 1) + ", columns " +
           std::to_string(rect.left) + ".." + std::to_string(rect.right - 1);
}
}

// 0 marks a refused rate: one below kPSFixedOne, or one whose raw value has more than one bit set
// (such as three times kPSFixedOne). Otherwise the factor is the rate in whole units.
int ReductionFactor(PSFixed rate)
{
    if (rate < kPSFixedOne || (rate & (rate - 1)) != 0)
        return 0;
    return rate / kPSFixedOne;
}

bool IsEmptyRect(const PSRect& rect)
{
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

// With factor 2, a 101-pixel-wide document allows right up to 50, because the integer division
// drops the odd column.
bool RectInsideImage(const PSRect& rect, const HostDocument& document, int factor)
{
    return rect.left >= 0 && rect.top >= 0 && rect.right <= document.Width() / factor &&
           rect.bottom <= document.Height() / factor;
}

PixelExchange::PixelExchange(const HostDocument& source, HostDocument& destination, FilterRecord& record,
                             const PixelExchangeRules& rules)
    : source_(source), destination_(destination), record_(record), rules_(rules)
{
}

// Every call is counted and logged, even after cancellation. The old output is taken before any
// buffer can be replaced. The first serve that fails stops the rest, so the later buffers and
// their record fields stay as they were.
PSOSErr PixelExchange::Advance()
{
    ++counters_.advanceStateCalls;
    requests_.push_back(HostRequest{record_.inRect, record_.inputRate, record_.inLoPlane, record_.inHiPlane,
                                    record_.outRect, record_.outLoPlane, record_.outHiPlane, record_.maskRect,
                                    record_.maskRate});
    if (cancelled_)
        return kPSUserCanceledErr;
    TakeOutput();
    PSOSErr result = ServeInput();
    if (result == kPSNoErr)
        result = ServeOutput();
    if (result == kPSNoErr)
        result = ServeMask();
    return result;
}

void PixelExchange::TakeOutput()
{
    // Nothing is held on the first call, or after an output request that was empty or refused.
    if (!output_.Held())
        return;
    ++counters_.outputTakes;
    if (rules_.strict)
    {
        CheckPadding(output_);
        // One flag per document sample, made on the first strict take. It records which samples
        // some output buffer has covered.
        if (taken_.empty())
            taken_.assign(size_t(destination_.Width()) * destination_.Height() * destination_.Planes(), false);
    }
    const Request& request = output_.request;
    const int bytesPerSample = destination_.BytesPerSample();
    // Only the asked planes are copied out; a buffer column may be wider by one plane.
    const int sampleBytes = (request.hiPlane - request.loPlane + 1) * bytesPerSample;
    const int documentPixelBytes = destination_.Planes() * bytesPerSample;
    for (int y = request.rect.top; y < request.rect.bottom; ++y)
    {
        CopyPixels(output_.memory->Data() + size_t(y - request.rect.top) * output_.rowBytes, output_.columnBytes,
                   destination_.PixelBytes(request.rect.left, y) + request.loPlane * bytesPerSample, documentPixelBytes,
                   sampleBytes, RectWidth(request.rect));
        if (!taken_.empty())
            for (int x = request.rect.left; x < request.rect.right; ++x)
                for (int plane = request.loPlane; plane <= request.hiPlane; ++plane)
                    taken_[(size_t(y) * destination_.Width() + x) * destination_.Planes() + plane] = true;
    }
}

void PixelExchange::CheckPadding(const Buffer& buffer)
{
    const Request& request = buffer.request;
    const int sampleBytes = (request.hiPlane - request.loPlane + 1) * destination_.BytesPerSample();
    const int width = RectWidth(request.rect);
    for (int row = 0; row < RectHeight(request.rect); ++row)
    {
        uint8_t* bytes = buffer.memory->Data() + size_t(row) * buffer.rowBytes;
        // A changed byte is poisoned again, so that a buffer taken more than once counts it once.
        const auto check = [&](int begin, int end) {
            for (int offset = begin; offset < end; ++offset)
            {
                if (bytes[offset] == kPaddingPoison)
                    continue;
                bytes[offset] = kPaddingPoison;
                // Only the first stray byte is described; paddingWrites_ counts all of them.
                if (paddingWrites_++ == 0)
                    firstPaddingWrite_ = "byte " + std::to_string(offset) + " of row " +
                                         std::to_string(request.rect.top + row) + " of the output buffer (" +
                                         std::to_string(buffer.rowBytes) + " bytes a row, " +
                                         std::to_string(buffer.columnBytes) + " a pixel, " + std::to_string(width) +
                                         " pixels of " + std::to_string(sampleBytes) + " bytes)";
            }
        };
        // The bytes after the asked planes in each column (the extra plane) are checked first,
        // then the row's tail. For example, with columnBytes 4, sampleBytes 3, width 2 and
        // rowBytes 10, the checked offsets are 3, 7, 8 and 9.
        if (buffer.columnBytes > sampleBytes)
            for (int column = 0; column < width; ++column)
                check(column * buffer.columnBytes + sampleBytes, (column + 1) * buffer.columnBytes);
        check(width * buffer.columnBytes, buffer.rowBytes);
    }
}

bool PixelExchange::PlanesValid(int loPlane, int hiPlane) const
{
    // Planes are checked against the source, whose plane count the destination is expected to
    // share.
    return loPlane >= 0 && loPlane <= hiPlane && hiPlane < source_.Planes();
}

void PixelExchange::MakeBuffer(Buffer& buffer, const Request& wanted, Kind kind)
{
    // The serial counts every buffer made, so strict layouts differ from one buffer to the next.
    const int serial = buffersMade_++;
    const int bytesPerSample = kind == Kind::kMask ? 1 : source_.BytesPerSample();
    const int planes = kind == Kind::kMask ? 1 : wanted.hiPlane - wanted.loPlane + 1;
    // A strict host pads every row by a different amount and gives every other image buffer one
    // more plane than was asked for, as an editor serving a layer with its transparency does.
    const bool extraPlane = rules_.strict && kind != Kind::kMask && serial % 2 == 1;
    // For serials 0 to 4, the padding is 1, 4, 2, 5 and 3 samples.
    const int padding = rules_.strict ? bytesPerSample * (1 + serial * 3 % 5) : 0;
    buffer.request = wanted;
    buffer.columnBytes = (planes + (extraPlane ? 1 : 0)) * bytesPerSample;
    buffer.rowBytes = RectWidth(wanted.rect) * buffer.columnBytes + padding;
    // Only a strict buffer without the extra plane reports 0 as its column step. A lenient buffer
    // always reports its real step.
    buffer.defaultColumnStep = rules_.strict && !extraPlane;
    const char* const names[] = {"input", "output", "mask"};
    const std::string name = std::string(names[int(kind)]) + " buffer of " + RowsAndColumns(wanted.rect) +
                             (wanted.factor > 1 ? " at 1/" + std::to_string(wanted.factor) + " scale" : "");
    const size_t bytes = size_t(buffer.rowBytes) * RectHeight(wanted.rect);
    // A lenient host serves a changed request from the memory of the buffer it replaces when that
    // is large enough, as an editor reuses its tile memory (fresh memory costs page faults). Else
    // the old buffer goes first: a strict host never hands its memory out again while a stale
    // pointer could reach it, and a large request does not need both at once.
    if (rules_.strict || !buffer.Held() || buffer.memory->Size() < bytes)
    {
        buffer.memory.reset();
        buffer.memory.reset(new HostBufferMemory(bytes, rules_.strict, name));
    }
    // Poison comes before the fill, which writes only the asked samples, so the padding and the
    // extra plane keep the poison.
    if (rules_.strict)
        std::memset(buffer.memory->Data(), kPaddingPoison, buffer.memory->Size());
    if (kind == Kind::kMask)
        FillMaskBuffer(buffer);
    else
        FillImageBuffer(buffer, kind);
}

void PixelExchange::FillImageBuffer(Buffer& buffer, Kind kind)
{
    const Request& request = buffer.request;
    const int bytesPerSample = source_.BytesPerSample();
    const int planes = request.hiPlane - request.loPlane + 1;
    uint8_t* const data = buffer.memory->Data();
    // With outputStartsWithImage off, each output sample gets a position-dependent poison value
    // instead of the image.
    if (kind == Kind::kOutput && !rules_.outputStartsWithImage)
    {
        for (int y = request.rect.top; y < request.rect.bottom; ++y)
        {
            uint8_t* pixel = data + size_t(y - request.rect.top) * buffer.rowBytes;
            for (int x = request.rect.left; x < request.rect.right; ++x, pixel += buffer.columnBytes)
                for (int plane = request.loPlane; plane <= request.hiPlane; ++plane)
                    WriteSample(pixel + (plane - request.loPlane) * bytesPerSample, bytesPerSample,
                                OutputPoison(x, y, plane, bytesPerSample));
        }
        return;
    }
    // Output starts from the destination, so it shows the samples that earlier takes have already
    // written.
    const HostDocument& document = kind == Kind::kInput ? source_ : destination_;
    // A reduced request's rect is in reduced pixels. Rows are averaged with the sample type that
    // matches the document's depth.
    if (request.factor > 1)
    {
        if (bytesPerSample == 1)
            AverageBlocks<uint8_t>(document, request.rect, request.factor, request.loPlane, planes, data,
                                   buffer.rowBytes, buffer.columnBytes);
        else
            AverageBlocks<uint16_t>(document, request.rect, request.factor, request.loPlane, planes, data,
                                    buffer.rowBytes, buffer.columnBytes);
        return;
    }
    for (int y = request.rect.top; y < request.rect.bottom; ++y)
        CopyPixels(document.PixelBytes(request.rect.left, y) + request.loPlane * bytesPerSample,
                   document.Planes() * bytesPerSample, data + size_t(y - request.rect.top) * buffer.rowBytes,
                   buffer.columnBytes, planes * bytesPerSample, RectWidth(request.rect));
}

void PixelExchange::FillMaskBuffer(Buffer& buffer)
{
    const PSRect& rect = buffer.request.rect;
    // The selection gives one byte a pixel. It goes through BoxAverageRow even at factor 1, with
    // the pixel and column steps both 1.
    const auto firstSample = [this](int x, int y) { return source_.SelectionBytes(x, y); };
    for (int y = rect.top; y < rect.bottom; ++y)
        BoxAverageRow<uint8_t>(firstSample, 1, 1, rect.left, y, RectWidth(rect), buffer.request.factor,
                               buffer.memory->Data() + size_t(y - rect.top) * buffer.rowBytes, 1);
}

void PixelExchange::WriteBufferIntoRecord(const Buffer& buffer, void*& data, int32_t& rowBytes, int32_t& columnBytes,
                                          int32_t& planeBytes) const
{
    // An unheld buffer gives a null pointer and 0 row bytes, so no earlier address stays in the
    // record.
    data = buffer.Held() ? buffer.memory->Data() : nullptr;
    rowBytes = buffer.Held() ? buffer.rowBytes : 0;
    // 0 stands for the interleaved default: the asked planes side by side, one sample apart.
    columnBytes = buffer.defaultColumnStep ? 0 : buffer.columnBytes;
    // A lenient host reports the sample size as the distance between planes within a pixel; a
    // strict host reports 0.
    planeBytes = rules_.strict ? 0 : source_.BytesPerSample();
}

PSOSErr PixelExchange::Serve(Buffer& buffer, const Request& wanted, bool valid, Kind kind)
{
    // Nothing asked: no buffer, whatever the rate and planes say.
    const bool empty = IsEmptyRect(wanted.rect);
    // A refused request also drops its buffer, so the filter gets no data along with kPSParamErr.
    if (empty || !valid)
    {
        buffer.memory.reset();
        return empty ? kPSNoErr : kPSParamErr;
    }
    // An unchanged request keeps its buffer: same address, and whatever the filter left in it.
    const Request& held = buffer.request;
    // The request's kind is not compared, because each buffer serves only one kind.
    if (buffer.Held() && SameRect(held.rect, wanted.rect) && held.factor == wanted.factor &&
        held.loPlane == wanted.loPlane && held.hiPlane == wanted.hiPlane)
        return kPSNoErr;
    try
    {
        MakeBuffer(buffer, wanted, kind);
    }
    catch (const std::bad_alloc&)
    {
        // The fill counter is not raised, and the filter sees no data with kPSMemFullErr.
        buffer.memory.reset();
        return kPSMemFullErr;
    }
    // The index follows Kind's order (input, output, mask), the same order as the names used in
    // MakeBuffer.
    int* const fills[] = {&counters_.inputFills, &counters_.outputFills, &counters_.maskFills};
    ++*fills[int(kind)];
    return kPSNoErr;
}

PSOSErr PixelExchange::ServeInput()
{
    Request wanted;
    wanted.rect = record_.inRect;
    wanted.factor = ReductionFactor(record_.inputRate);
    wanted.loPlane = record_.inLoPlane;
    wanted.hiPlane = record_.inHiPlane;
    // A refused rate gives factor 0 and short-circuits, so RectInsideImage never divides by 0.
    const bool valid = wanted.factor != 0 && RectInsideImage(wanted.rect, source_, wanted.factor) &&
                       PlanesValid(wanted.loPlane, wanted.hiPlane);
    const PSOSErr result = Serve(input_, wanted, valid, Kind::kInput);
    WriteBufferIntoRecord(input_, record_.inData, record_.inRowBytes, record_.inColumnBytes, record_.inPlaneBytes);
    return result;
}

PSOSErr PixelExchange::ServeOutput()
{
    Request wanted;
    wanted.rect = record_.outRect;
    wanted.loPlane = record_.outLoPlane;
    wanted.hiPlane = record_.outHiPlane;
    // Output has no rate: it is checked at full scale against the source's size and planes.
    const bool valid = RectInsideImage(wanted.rect, source_, 1) && PlanesValid(wanted.loPlane, wanted.hiPlane);
    const PSOSErr result = Serve(output_, wanted, valid, Kind::kOutput);
    WriteBufferIntoRecord(output_, record_.outData, record_.outRowBytes, record_.outColumnBytes, record_.outPlaneBytes);
    return result;
}

PSOSErr PixelExchange::ServeMask()
{
    Request wanted;
    // Without a selection there is no mask to serve, whatever the filter asks.
    if (source_.HasSelection())
        wanted.rect = record_.maskRect;
    wanted.factor = ReductionFactor(record_.maskRate);
    // Without a selection, the request counts as valid whatever its rate.
    const bool valid =
        !source_.HasSelection() || (wanted.factor != 0 && RectInsideImage(wanted.rect, source_, wanted.factor));
    const PSOSErr result = Serve(mask_, wanted, valid, Kind::kMask);
    // A mask buffer has one byte a pixel, so only its address and row step go into the record.
    record_.maskData = mask_.Held() ? mask_.memory->Data() : nullptr;
    record_.maskRowBytes = mask_.Held() ? mask_.rowBytes : 0;
    return result;
}
