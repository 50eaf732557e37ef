#include "HostDocument.h"

#include <cstdint>
#include <new>
#include <string>

#include "HostCodes.h"
#include "HostError.h"

namespace
{
void CheckFormat(int width, int height, int planes, int bytesPerSample)
{
    // The filter record carries the image size and every rectangle as signed 16-bit values.
    if (width < 1 || height < 1 || width > 32767 || height > 32767)
        throw HostError("image size " + std::to_string(width) + " x " + std::to_string(height) +
                        " is outside 1 .. 32767");
    if (planes != 1 && planes != 3)
        throw HostError("the host holds grey or RGB documents, not " + std::to_string(planes) + " planes");
    if (bytesPerSample != 1 && bytesPerSample != 2)
        throw HostError("the host holds 8- or 16-bit documents");
}

std::string ImageName(int width, int height)
{
    return "a " + std::to_string(width) + " x " + std::to_string(height) + " image";
}

// The most pixel bytes the host takes. It holds an image's pixels twice at once, each copy in one
// block: the decoder's rows beside its output and then its output beside the document while a
// file is read, the working copy beside the document during a run. Under Wine a
// large-address-aware 32-bit process finds room for two such blocks of up to about 950 MB (a
// 16000 x 10400 16-bit RGB PNG, 952 MB, reads and runs; 16000 x 10800, 988 MB, cannot be
// decoded); the margin leaves room for the file's own bytes.
const uint64_t kLargestImageBytes = uint64_t(896) << 20;
}

size_t ImageBytes(int width, int height, int planes, int bytesPerSample)
{
    const uint64_t bytes = uint64_t(width) * uint64_t(height) * uint64_t(planes) * uint64_t(bytesPerSample);
    if (bytes > kLargestImageBytes)
        throw HostError("not enough memory for " + ImageName(width, height) + " (" + std::to_string(bytes >> 20) +
                        " MB of pixels exceed this 32-bit process)");
    return size_t(bytes);
}

std::vector<uint8_t> AllocateImageBytes(size_t bytes, const std::string& what)
{
    try
    {
        return std::vector<uint8_t>(bytes, 0);
    }
    catch (const std::bad_alloc&)
    {
        throw HostError("not enough memory for " + what + " (" + std::to_string(bytes >> 20) + " MB)");
    }
}

HostDocument::HostDocument(int width, int height, int planes, int bytesPerSample)
    : width_(width), height_(height), planes_(planes), bytesPerSample_(bytesPerSample)
{
    CheckFormat(width, height, planes, bytesPerSample);
    samples_ = AllocateImageBytes(ImageBytes(width, height, planes, bytesPerSample), ImageName(width, height));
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

std::vector<uint8_t> HostDocument::TakeSamples()
{
    std::vector<uint8_t> samples;
    samples.swap(samples_);
    return samples;
}

void HostDocument::AddAlpha()
{
    alpha_ = AllocateImageBytes(ImageBytes(width_, height_, 1, bytesPerSample_),
                                "the transparency of " + ImageName(width_, height_));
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
