#ifndef HOSTDOCUMENT_H
#define HOSTDOCUMENT_H

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "HostTypes.h"

// The open document of the stand-in host: a grey or RGB image of 8-bit samples (0 .. 255) or
// 16-bit samples in the host's range (0 .. 32768), an optional transparency (alpha) plane, an
// optional selection mask (one byte per pixel, 0 = not selected) and an optional EXIF block (the
// TIFF layout that the EXIF property hands out). Samples are kept at their own width, so that a
// large photograph costs no more than its pixels.
class HostDocument
{
public:
    // planes 1 or 3, bytesPerSample 1 or 2; throws HostError otherwise, for a size beyond the
    // host's 16-bit coordinates, or when the memory for the pixels cannot be had.
    HostDocument(int width, int height, int planes, int bytesPerSample);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Planes() const { return planes_; }
    int BytesPerSample() const { return bytesPerSample_; }
    // The host's image mode: 1 grey, 3 RGB, 10 16-bit grey, 11 48-bit RGB.
    int16_t ImageMode() const;
    // The largest sample value: 255 or 32768.
    uint16_t MaximumSample() const;

    uint16_t Sample(int x, int y, int plane) const { return Load(&samples_[Index(x, y, plane)]); }
    void SetSample(int x, int y, int plane, uint16_t value) { Store(&samples_[Index(x, y, plane)], value); }
    // The bytes of pixel (x, y): its planes side by side, each sample at its width in host byte
    // order; the pixels of a row follow each other, so a row is one run of bytes.
    const uint8_t* PixelBytes(int x, int y) const { return &samples_[Index(x, y, 0)]; }
    uint8_t* PixelBytes(int x, int y) { return &samples_[Index(x, y, 0)]; }
    // Gives up the samples (the document is empty afterwards), for writing a file in place.
    std::vector<uint8_t> TakeSamples();

    // The transparency of a layer: kept as the file had it (0 .. 255 or 0 .. 65535) and never
    // shown to a filter, which changes colour only.
    void AddAlpha();
    bool HasAlpha() const { return !alpha_.empty(); }
    uint16_t Alpha(int x, int y) const { return Load(&alpha_[PixelIndex(x, y)]); }
    void SetAlpha(int x, int y, uint16_t value) { Store(&alpha_[PixelIndex(x, y)], value); }

    // mask: Width() * Height() bytes, row by row; throws HostError for another size.
    void SetSelection(std::vector<uint8_t> mask);
    bool HasSelection() const { return !selection_.empty(); }
    uint8_t SelectionAt(int x, int y) const { return selection_[size_t(y) * width_ + x]; }
    const uint8_t* SelectionBytes(int x, int y) const { return &selection_[size_t(y) * width_ + x]; }
    // Smallest rectangle holding every selected pixel (empty when nothing is selected), or the
    // whole image without a selection.
    PSRect SelectionBounds() const;

    void SetEXIF(std::vector<uint8_t> block) { exif_ = std::move(block); }
    bool HasEXIF() const { return !exif_.empty(); }
    const std::vector<uint8_t>& EXIF() const { return exif_; }

private:
    size_t PixelIndex(int x, int y) const { return (size_t(y) * width_ + x) * bytesPerSample_; }
    size_t Index(int x, int y, int plane) const
    {
        return ((size_t(y) * width_ + x) * planes_ + plane) * bytesPerSample_;
    }
    uint16_t Load(const uint8_t* p) const
    {
        if (bytesPerSample_ == 1)
            return *p;
        uint16_t value;
        std::memcpy(&value, p, sizeof value);
        return value;
    }
    void Store(uint8_t* p, uint16_t value)
    {
        if (bytesPerSample_ == 1)
            *p = uint8_t(value);
        else
            std::memcpy(p, &value, sizeof value);
    }

    int width_;
    int height_;
    int planes_;
    int bytesPerSample_;
    std::vector<uint8_t> samples_;
    std::vector<uint8_t> alpha_;
    std::vector<uint8_t> selection_;
    std::vector<uint8_t> exif_;
};

// The bytes of a width x height x planes x bytesPerSample block, or a HostError naming the image
// when the host cannot hold it (more than 896 MB: the host needs room for the pixels twice).
size_t ImageBytes(int width, int height, int planes, int bytesPerSample);

// Makes a zero-filled byte block of that size, or throws HostError saying which image did not fit
// into memory (what: a short description such as "a 8000 x 6000 image").
std::vector<uint8_t> AllocateImageBytes(size_t bytes, const std::string& what);

#endif
