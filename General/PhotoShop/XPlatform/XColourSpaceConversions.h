#ifndef XCOLOURSPACECONVERSIONS_H
#define XCOLOURSPACECONVERSIONS_H

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "XAssert.h"
#include "XRasterAccessor.h"

// Per-sample conversions between host samples and floats, and the numeric rules
// they share. Samples: 8-bit 0..255, 16-bit 0..32768 (the host's 16-bit range).
// Floats: 0 is black, 1 full scale. Products are formed in double and rounded
// once: to float when stored in a float raster, truncated toward zero when stored
// in a sample. Every kernel touches exactly the intersection of its operands'
// boxes and leaves the rest of both untouched.

typedef XRasterAccessor<2, unsigned char> XBytePlane;
typedef XRasterAccessor<2, unsigned short> XWordPlane;
typedef XRasterAccessor<2, float> XFloatPlane;
typedef XRasterAccessor<3, unsigned char> XByteBox;
typedef XRasterAccessor<3, unsigned short> XWordBox;
typedef XRasterAccessor<3, float> XFloatBox;

// The luma weights, stored as floats; they add up to 0.999876, not 1.
const float kRedLumaWeight = 0.299148f;
const float kGreenLumaWeight = 0.586656f;
const float kBlueLumaWeight = 0.114072f;

// Scale factors of the two sample depths.
template <class Sample>
struct XSampleScale;

template <>
struct XSampleScale<unsigned char>
{
    static constexpr double kFullScale = 255.0;
    // The float nearest 1/255 (0.0039215689, slightly above 1/255).
    static constexpr float kToUnit = 1.0f / 255.0f;
};

template <>
struct XSampleScale<unsigned short>
{
    static constexpr double kFullScale = 32768.0;
    static constexpr float kToUnit = 1.0f / 32768.0f;
};

// Y = 0.299148 R + 0.586656 G + 0.114072 B in sample units, in double. Each
// product of a float weight and a sample of at most 16 bits is exact in double,
// and so is their sum (all terms are multiples of 2^-27 below 2^16), so the
// order of summation cannot change the result.
inline double LuminanceOf(double red, double green, double blue)
{
    return (double(kBlueLumaWeight) * blue + double(kGreenLumaWeight) * green) + double(kRedLumaWeight) * red;
}

template <class Sample>
inline float SampleToUnit(double sampleUnits)
{
    return float(sampleUnits * double(XSampleScale<Sample>::kToUnit));
}

// trunc(S * clamp(v, 0, 1)); NaN stores 0.
template <class Sample>
inline Sample UnitToSampleClamped(float value)
{
    if (!(value > 0.0f))
        return 0;
    if (value > 1.0f)
        return Sample(XSampleScale<Sample>::kFullScale);
    return Sample(XSampleScale<Sample>::kFullScale * double(value));
}

// The low 32 bits of the integer trunc(value), for every finite value: values
// outside the int range are first reduced modulo 2^32 (exactly; the remainder
// keeps the value's sign, so truncating it truncates the value). NaN and the
// infinities have no integer part and give 0.
inline std::uint32_t LowBitsOfTruncation(double value)
{
    if (value > double(INT_MIN) - 1.0 && value < double(INT_MAX) + 1.0)
        return std::uint32_t(int(value));
    if (!std::isfinite(value))
        return 0;
    return std::uint32_t(std::int64_t(std::fmod(value, 4294967296.0)));
}

// The low bits of trunc(S * v), without a clamp.
template <class Sample>
inline Sample UnitToSampleWrapped(float value)
{
    return Sample(LowBitsOfTruncation(XSampleScale<Sample>::kFullScale * double(value)));
}

// The kernels, for either sample depth (the named functions below are their
// 8- and 16-bit forms).

// A luminance change smaller than this (in sample units) is rounding noise: a
// plane read with CopyPixelMapToFloatRaster and written back unchanged comes
// back within a few 1/100000 of a unit of the old luminance, and a hair below it
// would otherwise lower all three channels by one unit after truncation.
inline constexpr double kNegligibleLuminanceChange = 1.0 / 1000.0;

// Plane by plane or box by box (N = 2 or 3).
template <int N, class Sample>
inline void CopySamplesToFloat(const XRasterAccessor<N, Sample>& source, const XRasterAccessor<N, float>& destination)
{
    ForEachOverlappingElement([](Sample sample, float& value) { value = SampleToUnit<Sample>(sample); }, source,
                              destination);
}

template <class Sample>
inline void LuminanceFromRGB(const XRasterAccessor<3, Sample>& rgb, const XFloatPlane& destination)
{
    ForEachOverlappingElement([](Sample red, Sample green, Sample blue,
                                 float& value) { value = SampleToUnit<Sample>(LuminanceOf(red, green, blue)); },
                              rgb.Plane(0), rgb.Plane(1), rgb.Plane(2), destination);
}

template <int N, class Sample>
inline void CopyFloatToSamplesClamped(const XRasterAccessor<N, float>& source,
                                      const XRasterAccessor<N, Sample>& destination)
{
    ForEachOverlappingElement([](float value, Sample& sample) { sample = UnitToSampleClamped<Sample>(value); }, source,
                              destination);
}

template <class Sample>
inline void CopyFloatToSamplesWrapped(const XFloatPlane& source, const XRasterAccessor<2, Sample>& destination)
{
    ForEachOverlappingElement([](float value, Sample& sample) { sample = UnitToSampleWrapped<Sample>(value); }, source,
                              destination);
}

// The change of luminance for one pixel, in sample units, limited so that no
// channel leaves [0, S]. Limiting shortens the change for all three channels
// alike; it is never redistributed.
template <class Sample>
inline double LimitedLuminanceChange(float newLuminance, Sample red, Sample green, Sample blue)
{
    const double fullScale = XSampleScale<Sample>::kFullScale;
    const float oldLuminance = float(LuminanceOf(red, green, blue));
    double change = fullScale * double(newLuminance) - double(oldLuminance);
    // std::abs is the compiler's own absolute value; the C library's fabs of this target is an x87 instruction
    // that takes the value through memory, once per pixel.
    if (std::abs(change) < kNegligibleLuminanceChange)
        change = 0.0;
    const double down = -double(std::min({red, green, blue}));
    const double up = fullScale - double(std::max({red, green, blue}));
    return std::min(std::max(change, down), up);
}

template <class Sample>
inline void ApplyLuminanceToRGB(const XFloatPlane& luminance, const XRasterAccessor<3, Sample>& rgb)
{
    XASSERT(rgb.Extent(2) == 3);
    ForEachOverlappingElement(
        [](Sample& red, Sample& green, Sample& blue, float newLuminance) {
            const double change = LimitedLuminanceChange(newLuminance, red, green, blue);
            // The sums lie in [0, S], so truncation is the floor.
            red = Sample(double(red) + change);
            green = Sample(double(green) + change);
            blue = Sample(double(blue) + change);
        },
        rgb.Plane(0), rgb.Plane(1), rgb.Plane(2), luminance);
}

template <class Sample>
inline void WriteColourToRGB(const XFloatBox& colour, const XRasterAccessor<3, Sample>& rgb)
{
    XASSERT(rgb.Extent(2) == 3);
    CopyFloatToSamplesClamped(colour, rgb);
}

// Float planes from sample planes: b * (1/255) or w * 2^-15.
void CopyBytePlaneToFloat(const XBytePlane& source, const XFloatPlane& destination);
void CopyWordPlaneToFloat(const XWordPlane& source, const XFloatPlane& destination);
// Every plane of the boxes' intersection; the way a colour raster is filled.
void CopyByteBoxToFloat(const XByteBox& source, const XFloatBox& destination);
void CopyWordBoxToFloat(const XWordBox& source, const XFloatBox& destination);

// Luminance of planes 0, 1, 2 (R, G, B) of the map view, whatever its plane box says.
void LuminanceFromRGB8(const XByteBox& rgb, const XFloatPlane& destination);
void LuminanceFromRGB16(const XWordBox& rgb, const XFloatPlane& destination);

// Sample planes from a float plane, with the clamp of UnitToSampleClamped ...
void CopyFloatToBytePlaneClamped(const XFloatPlane& source, const XBytePlane& destination);
void CopyFloatToWordPlaneClamped(const XFloatPlane& source, const XWordPlane& destination);
// ... or keeping the low bits of the unclamped truncation.
void CopyFloatToBytePlane(const XFloatPlane& source, const XBytePlane& destination);
void CopyFloatToWordPlane(const XFloatPlane& source, const XWordPlane& destination);

// Moves R, G and B of each pixel by the change of luminance that the float plane
// asks for (new luminance on the 0..1 scale), limited so that no channel leaves
// its range; the channels keep their differences. A change of less than 1/1000
// of a sample unit is no change, so a plane read and written back unchanged
// leaves every pixel as it was. The view must hold exactly 3 planes (assertion).
void ApplyLuminanceToRGB8(const XFloatPlane& luminance, const XByteBox& rgb);
void ApplyLuminanceToRGB16(const XFloatPlane& luminance, const XWordBox& rgb);

// R, G, B = trunc(S * clamp(component, 0, 1)) from a colour raster seen as a 3-D
// float view (component k of pixel (x, y) at (x, y, k)); the map view must hold
// exactly 3 planes (assertion).
void WriteColourToRGB8(const XFloatBox& colour, const XByteBox& rgb);
void WriteColourToRGB16(const XFloatBox& colour, const XWordBox& rgb);

#endif
