/*
 * Shrinks wavelet detail coefficients toward zero by thresholds that grow with the noise strengths
 * and the band's noise gain. Grey bands are soft-thresholded in magnitude, with |x| becoming
 * sqrt(x^2 - t^2). A colour triple gets one weighted energy, from which separate luminance and
 * chrominance gains are taken. The triple is then split into luma, Cb and Cr, scaled and
 * recombined. Colour thresholds are handed over squared; grey ones are not.
 */
#include "XDetailShrinkage.h"

#include <cmath>

#include "XColourSpaceConversions.h"

namespace
{
// The noise gain of the lifting filters along one axis: high-pass and low-pass.
const double kHighPassNoiseGain = 1.640625;     // 105/64
const double kLowPassNoiseGain = 0.67333984375; // 1379/2048

// Counts the set bits one at a time; it is used only on two-bit masks.
int SetBitCount(unsigned bits)
{
    int count = 0;
    for (; bits != 0; bits >>= 1)
        count += int(bits & 1u);
    return count;
}

// An exponent of 0 or below gives 1.
double PowerBySquaring(double base, int exponent)
{
    double result = 1.0;
    for (; exponent > 0; exponent >>= 1)
    {
        if (exponent & 1)
            result *= base;
        base *= base;
    }
    return result;
}

// The luminance/chrominance split of a detail triple and its inverse.
const float kCbBlue = 0.439f, kCbGreen = 0.291f, kCbRed = 0.148f;
const float kCrRed = 0.439f, kCrGreen = 0.368f, kCrBlue = 0.071f;
const float kRedFromCr = 1.596f, kGreenFromCr = 0.813f, kGreenFromCb = 0.392f, kBlueFromCb = 2.017f;

// sqrt((E - t) / E) above the threshold, 0 at or below it.
float Gain(double energy, float squaredThreshold)
{
    // Zero energy with a zero threshold gives 0 without dividing by zero.
    if (energy > squaredThreshold)
        return float(std::sqrt((energy - squaredThreshold) / energy));
    return 0.0f;
}
} // namespace

double SubBandNoiseFactor(int level, unsigned band)
{
    // Bits 0 and 1 mark the axes filtered high-pass and the rest are low-pass, and each coarser
    // level adds two more low-pass passes. Level 0 band 3 gives 1.640625^2, about 2.69, and level
    // -1 band 0 gives 0.67334^4, about 0.206.
    const int highPassAxes = SetBitCount(band & 3u);
    const int lowPassAxes = SetBitCount((band ^ 3u) & 3u);
    return PowerBySquaring(kHighPassNoiseGain, highPassAxes) *
           PowerBySquaring(kLowPassNoiseGain, lowPassAxes - 2 * level);
}

float GreyBandThreshold(const XNoisePair& strengths, int level, unsigned band)
{
    // Left unsquared for ShrinkBand's comparison with |x|.
    return float(SubBandNoiseFactor(level, band) * strengths.luminanceNoise);
}

XColourThresholds ColourBandThresholds(const XNoisePair& strengths, int level, unsigned band)
{
    const double factor = SubBandNoiseFactor(level, band);
    const double luminance = factor * strengths.luminanceNoise;
    const double chrominance = factor * strengths.colourNoise;
    // Squared because ShrinkColourCoefficient compares them with an energy.
    return {float(luminance * luminance), float(chrominance * chrominance)};
}

void ShrinkBand(const XRasterAccessor<2, float>& band, float threshold)
{
    ForEachOverlappingElement(
        [threshold](float& x) {
            if (std::fabs(x) > threshold)
            {
                // x^2 - t^2 in double: both squares are exact there.
                const float magnitude = float(std::sqrt(double(x) * x - double(threshold) * threshold));
                // x = -5 with t = 3 gives -4, and an |x| equal to t gives 0.
                x = x < 0.0f ? -magnitude : magnitude;
            }
            else
                x = 0.0f;
        },
        band);
}

void ShrinkColourCoefficient(const XColourThresholds& thresholds, XMathVector<3, float>& triple)
{
    const float red = triple[0], green = triple[1], blue = triple[2];
    const XMathVector<3, float>& weights = LCWeights();
    // Each square and each weighted square is a float; their sum is not rounded.
    const float redSquare = red * red, greenSquare = green * green, blueSquare = blue * blue;
    const float redTerm = weights[0] * redSquare, greenTerm = weights[1] * greenSquare,
                blueTerm = weights[2] * blueSquare;
    // The energy weights each square by LCWeights, which has unit length.
    const double energy = double(redTerm) + greenTerm + blueTerm;
    const float luminanceGain = Gain(energy, thresholds.luminance);
    const float chrominanceGain = Gain(energy, thresholds.chrominance);

    // Luma is scaled by the luminance gain and Cb and Cr by the chrominance gain, so a triple
    // whose energy lies between the two thresholds keeps part of its luma and loses its colour.
    const float luma = float(luminanceGain * (double(kRedLumaWeight) * red + double(kGreenLumaWeight) * green +
                                              double(kBlueLumaWeight) * blue));
    const float cb =
        float(chrominanceGain * (double(kCbBlue) * blue - (double(kCbGreen) * green + double(kCbRed) * red)));
    const float cr =
        float(chrominanceGain * (double(kCrRed) * red - double(kCrGreen) * green - double(kCrBlue) * blue));

    triple[0] = float(luma + double(kRedFromCr) * cr);
    triple[1] = float(luma - double(kGreenFromCr) * cr - double(kGreenFromCb) * cb);
    triple[2] = float(luma + double(kBlueFromCb) * cb);
}

void ShrinkColourBand(const XRasterAccessor<2, XMathVector<3, float>>& band, const XColourThresholds& thresholds)
{
    ForEachOverlappingElement(
        [&thresholds](XMathVector<3, float>& triple) { ShrinkColourCoefficient(thresholds, triple); }, band);
}

XMathVector<3, float> NormaliseVector3(const XMathVector<3, float>& v)
{
    double sum = 0.0;
    for (int i = 0; i < 3; ++i)
        sum += float(v[i] * v[i]);
    const double scale = 1.0 / std::sqrt(sum);
    XMathVector<3, float> unit = {};
    for (int i = 0; i < 3; ++i)
        unit[i] = float(v[i] * scale);
    return unit;
}

const XMathVector<3, float>& LCWeights()
{
    // Initialised once, on the first call.
    static const XMathVector<3, float> weights = NormaliseVector3({{0.81f, 1.0f, 0.2025f}});
    return weights;
}
