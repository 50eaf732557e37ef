#ifndef XDETAILSHRINKAGE_H
#define XDETAILSHRINKAGE_H

#include "XMathVector.h"
#include "XNoisePair.h"
#include "XRasterAccessor.h"

// The shrinkage of wavelet detail coefficients towards zero. Thresholds grow
// with the user's strengths and depend on the level and the band, since the
// noise of an image spreads over the bands of the transform in fixed
// proportions. Bands are numbered by their parity bits (1 odd x, 2 odd y, 3 both).

// 1.640625^p * 0.67333984375^(q - 2 level), p the set bits of the band, q those
// of its complement in {x, y}; powers by repeated squaring in double.
double SubBandNoiseFactor(int level, unsigned band);

// The threshold of a grey band: factor times the luminance noise.
float GreyBandThreshold(const XNoisePair& strengths, int level, unsigned band);

// The squared thresholds of a colour band, compared with a triple's energy.
struct XColourThresholds
{
    float luminance;
    float chrominance;
};

XColourThresholds ColourBandThresholds(const XNoisePair& strengths, int level, unsigned band);

// Every sample x of the box: |x| <= t gives 0, otherwise sign(x) sqrt(x^2 - t^2).
void ShrinkBand(const XRasterAccessor<2, float>& band, float threshold);

// Shrinks one detail triple's luminance and chrominance parts by the gains
// sqrt(1 - t^2 / E) (0 when E <= t^2), E its weighted energy.
void ShrinkColourCoefficient(const XColourThresholds& thresholds, XMathVector<3, float>& triple);

void ShrinkColourBand(const XRasterAccessor<2, XMathVector<3, float>>& band, const XColourThresholds& thresholds);

// v divided by its length, the squares rounded to float.
XMathVector<3, float> NormaliseVector3(const XMathVector<3, float>& v);

// The unit weights of R, G and B in a triple's energy, made once per process.
const XMathVector<3, float>& LCWeights();

#endif
