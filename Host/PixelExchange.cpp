#include "PixelExchange.h"

#include <cstring>
#include <functional>

#include "BoxAverage.h"
#include "HostCodes.h"

namespace
{
bool SameRect(const PSRect& a, const PSRect& b)
{
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

int RectWidth(const PSRect& rect) { return rect.right - rect.left; }
int RectHeight(const PSRect& rect) { return rect.bottom - rect.top; }

uint16_t ReadSample(const uint8_t* p, int bytesPerSample)
{
    if (bytesPerSample == 1)
        return *p;
    uint16_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

void WriteSample(uint8_t* p, int bytesPerSample, uint16_t value)
{
    if (bytesPerSample == 1)
        *p = uint8_t(value);
    else
        std::memcpy(p, &value, sizeof value);
}
}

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

bool RectInsideImage(const PSRect& rect, const HostDocument& document, int factor)
{
    return rect.left >= 0 && rect.top >= 0 && rect.right <= document.Width() / factor &&
           rect.bottom <= document.Height() / factor;
}

PixelExchange::PixelExchange(const HostDocument& source, HostDocument& destination,
                             FilterRecord& record)
    : source_(source), destination_(destination), record_(record)
{
}

PSOSErr PixelExchange::Advance()
{
    ++counters_.advanceStateCalls;
    requests_.push_back(HostRequest{record_.inRect, record_.inputRate, record_.inLoPlane,
                                    record_.inHiPlane, record_.outRect, record_.outLoPlane,
                                    record_.outHiPlane, record_.maskRect, record_.maskRate});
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
    if (!output_.held)
        return;
    ++counters_.outputTakes;
    const int bytesPerSample = destination_.BytesPerSample();
    const uint8_t* p = output_.bytes.data();
    for (int y = output_.rect.top; y < output_.rect.bottom; ++y)
        for (int x = output_.rect.left; x < output_.rect.right; ++x)
            for (int plane = output_.loPlane; plane <= output_.hiPlane; ++plane, p += bytesPerSample)
                destination_.SetSample(x, y, plane, ReadSample(p, bytesPerSample));
}

bool PixelExchange::PlanesValid(int loPlane, int hiPlane) const
{
    return loPlane >= 0 && loPlane <= hiPlane && hiPlane < source_.Planes();
}

void PixelExchange::FillImageBuffer(Buffer& buffer, const HostDocument& document)
{
    const int bytesPerSample = document.BytesPerSample();
    const int planes = buffer.hiPlane - buffer.loPlane + 1;
    buffer.bytes.assign(size_t(RectWidth(buffer.rect)) * RectHeight(buffer.rect) * planes *
                            bytesPerSample,
                        0);
    uint8_t* p = buffer.bytes.data();
    for (int y = buffer.rect.top; y < buffer.rect.bottom; ++y)
        for (int x = buffer.rect.left; x < buffer.rect.right; ++x)
            for (int plane = buffer.loPlane; plane <= buffer.hiPlane; ++plane, p += bytesPerSample)
            {
                const auto sampleAt = [&](int fx, int fy) { return document.Sample(fx, fy, plane); };
                WriteSample(p, bytesPerSample, BoxAverage(sampleAt, x, y, buffer.factor));
            }
}

void PixelExchange::WriteBufferIntoRecord(const Buffer& buffer, void*& data, int32_t& rowBytes,
                                          int32_t& columnBytes, int32_t& planeBytes) const
{
    const int bytesPerSample = source_.BytesPerSample();
    const int planes = buffer.hiPlane - buffer.loPlane + 1;
    data = buffer.held ? const_cast<uint8_t*>(buffer.bytes.data()) : nullptr;
    planeBytes = bytesPerSample;
    columnBytes = planes * bytesPerSample;
    rowBytes = buffer.held ? RectWidth(buffer.rect) * columnBytes : 0;
}

bool PixelExchange::SameRequest(const Buffer& a, const Buffer& b)
{
    return SameRect(a.rect, b.rect) && a.factor == b.factor && a.loPlane == b.loPlane &&
           a.hiPlane == b.hiPlane;
}

PSOSErr PixelExchange::Serve(Buffer& buffer, const Buffer& wanted, bool valid,
                             const std::function<void(Buffer&)>& fill, int& fills)
{
    // Nothing asked: no buffer, whatever the rate and planes say.
    if (IsEmptyRect(wanted.rect))
    {
        buffer = Buffer();
        return kPSNoErr;
    }
    if (!valid)
    {
        buffer = Buffer();
        return kPSParamErr;
    }
    // An unchanged request keeps its buffer: same address, and whatever the filter left in it.
    if (buffer.held && SameRequest(buffer, wanted))
        return kPSNoErr;
    buffer = wanted;
    fill(buffer);
    buffer.held = true;
    ++fills;
    return kPSNoErr;
}

PSOSErr PixelExchange::ServeInput()
{
    Buffer wanted;
    wanted.rect = record_.inRect;
    wanted.factor = ReductionFactor(record_.inputRate);
    wanted.loPlane = record_.inLoPlane;
    wanted.hiPlane = record_.inHiPlane;
    const bool valid = wanted.factor != 0 && RectInsideImage(wanted.rect, source_, wanted.factor) &&
                       PlanesValid(wanted.loPlane, wanted.hiPlane);
    const PSOSErr result = Serve(
        input_, wanted, valid, [this](Buffer& b) { FillImageBuffer(b, source_); },
        counters_.inputFills);
    WriteBufferIntoRecord(input_, record_.inData, record_.inRowBytes, record_.inColumnBytes,
                          record_.inPlaneBytes);
    return result;
}

PSOSErr PixelExchange::ServeOutput()
{
    Buffer wanted;
    wanted.rect = record_.outRect;
    wanted.loPlane = record_.outLoPlane;
    wanted.hiPlane = record_.outHiPlane;
    const bool valid = RectInsideImage(wanted.rect, source_, 1) && PlanesValid(wanted.loPlane, wanted.hiPlane);
    const PSOSErr result = Serve(
        output_, wanted, valid, [this](Buffer& b) { FillImageBuffer(b, destination_); },
        counters_.outputFills);
    WriteBufferIntoRecord(output_, record_.outData, record_.outRowBytes, record_.outColumnBytes,
                          record_.outPlaneBytes);
    return result;
}

PSOSErr PixelExchange::ServeMask()
{
    Buffer wanted;
    // Without a selection there is no mask to serve, whatever the filter asks.
    if (source_.HasSelection())
        wanted.rect = record_.maskRect;
    wanted.factor = ReductionFactor(record_.maskRate);
    const bool valid = !source_.HasSelection() ||
                       (wanted.factor != 0 && RectInsideImage(wanted.rect, source_, wanted.factor));
    const PSOSErr result = Serve(
        mask_, wanted, valid, [this](Buffer& b) { FillMaskBuffer(b); }, counters_.maskFills);
    record_.maskData = mask_.held ? mask_.bytes.data() : nullptr;
    record_.maskRowBytes = mask_.held ? RectWidth(mask_.rect) : 0;
    return result;
}

void PixelExchange::FillMaskBuffer(Buffer& buffer)
{
    const PSRect& rect = buffer.rect;
    buffer.bytes.resize(size_t(RectWidth(rect)) * RectHeight(rect));
    uint8_t* p = buffer.bytes.data();
    const auto selectionAt = [this](int x, int y) { return uint16_t(source_.SelectionAt(x, y)); };
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            *p++ = uint8_t(BoxAverage(selectionAt, x, y, buffer.factor));
}
