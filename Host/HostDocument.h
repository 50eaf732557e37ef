#ifndef HOSTDOCUMENT_H
#define HOSTDOCUMENT_H

#include <cstdint>
#include <utility>
#include <vector>

#include "HostTypes.h"

// The open document of the stand-in host: a grey or RGB image of 8-bit samples (0 .. 255) or
// 16-bit samples in the host's range (0 .. 32768), an optional selection mask (one byte per pixel,
// 0 = not selected) and an optional EXIF block (the TIFF layout that the EXIF property hands out).
class HostDocument
{
public:
    // planes 1 or 3, bytesPerSample 1 or 2; throws HostError otherwise or for a size beyond the
    // host's 16-bit coordinates.
    HostDocument(int width, int height, int planes, int bytesPerSample);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Planes() const { return planes_; }
    int BytesPerSample() const { return bytesPerSample_; }
    // The host's image mode: 1 grey, 3 RGB, 10 16-bit grey, 11 48-bit RGB.
    int16_t ImageMode() const;
    // The largest sample value: 255 or 32768.
    uint16_t MaximumSample() const;

    uint16_t Sample(int x, int y, int plane) const { return samples_[Index(x, y, plane)]; }
    void SetSample(int x, int y, int plane, uint16_t value) { samples_[Index(x, y, plane)] = value; }

    // mask: Width() * Height() bytes, row by row; throws HostError for another size.
    void SetSelection(std::vector<uint8_t> mask);
    bool HasSelection() const { return !selection_.empty(); }
    uint8_t SelectionAt(int x, int y) const { return selection_[size_t(y) * width_ + x]; }
    // Smallest rectangle holding every selected pixel (empty when nothing is selected), or the
    // whole image without a selection.
    PSRect SelectionBounds() const;

    void SetEXIF(std::vector<uint8_t> block) { exif_ = std::move(block); }
    bool HasEXIF() const { return !exif_.empty(); }
    const std::vector<uint8_t>& EXIF() const { return exif_; }

private:
    size_t Index(int x, int y, int plane) const
    {
        return (size_t(y) * width_ + x) * planes_ + plane;
    }

    int width_;
    int height_;
    int planes_;
    int bytesPerSample_;
    std::vector<uint16_t> samples_;
    std::vector<uint8_t> selection_;
    std::vector<uint8_t> exif_;
};

#endif
