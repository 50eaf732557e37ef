#include "HostDocument.h"

#include <string>

#include "HostCodes.h"
#include "HostError.h"

HostDocument::HostDocument(int width, int height, int planes, int bytesPerSample)
    : width_(width), height_(height), planes_(planes), bytesPerSample_(bytesPerSample)
{
    // The filter record carries the image size and every rectangle as signed 16-bit values.
    if (width < 1 || height < 1 || width > 32767 || height > 32767)
        throw HostError("image size " + std::to_string(width) + " x " + std::to_string(height) +
                        " is outside 1 .. 32767");
    if (planes != 1 && planes != 3)
        throw HostError("the host holds grey or RGB documents, not " + std::to_string(planes) +
                        " planes");
    if (bytesPerSample != 1 && bytesPerSample != 2)
        throw HostError("the host holds 8- or 16-bit documents");
    samples_.assign(size_t(width) * height * planes, 0);
}

int16_t HostDocument::ImageMode() const
{
    if (bytesPerSample_ == 1)
        return planes_ == 1 ? kPSModeGrayScale : kPSModeRGBColor;
    return planes_ == 1 ? kPSModeGray16 : kPSModeRGB48;
}

uint16_t HostDocument::MaximumSample() const
{
    return bytesPerSample_ == 1 ? 255 : uint16_t(kPS16BitMaximum);
}

void HostDocument::SetSelection(std::vector<uint8_t> mask)
{
    if (mask.size() != size_t(width_) * height_)
        throw HostError("the selection mask must have the size of the image");
    selection_ = std::move(mask);
}

PSRect HostDocument::SelectionBounds() const
{
    if (!HasSelection())
        return PSRect{0, 0, int16_t(height_), int16_t(width_)};
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (SelectionAt(x, y) != 0)
            {
                left = x < left ? x : left;
                top = y < top ? y : top;
                right = x + 1 > right ? x + 1 : right;
                bottom = y + 1 > bottom ? y + 1 : bottom;
            }
    if (right == 0)
        return PSRect{0, 0, 0, 0};
    return PSRect{int16_t(top), int16_t(left), int16_t(bottom), int16_t(right)};
}
