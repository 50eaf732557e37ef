#ifndef XSTOKSETHOTFPARAMETERS_H
#define XSTOKSETHOTFPARAMETERS_H

#include "XOTFParameters.h"

// A defocused lens of f-number N on a sensor of pixel size p (metres), at a wavelength of 580 nm. The radius r of
// the base runs over the same range as the plain model's diameter (0 ... 40) and is turned into a defocus in
// wavelengths, BlurAmount = r x ScaleFactor / 40, so that the slider's maximum gives about the same extent (80
// pixels) in both models.
class XStoksethOTFParameters : public XOTFParameters
{
public:
    XStoksethOTFParameters(float radius, float fNumber, float pixelSize);

    // ((40 x 2 x p[um] x 0.4 x 0.5 - 12) / N - 0.9) x 10/9: the defocus, in wavelengths, at the largest radius.
    float ScaleFactor() const override;
    // The extent of the defocused point-spread function in pixels, ((0.9 E + 0.9) N + 12) x 5 um / p with E the
    // blur amount, truncated toward zero (the truncation is part of the tile-size rules). A value that is not
    // finite (p or N not physical) fails an assertion.
    float BlurExtent() const override;
    // r x ScaleFactor / 40: the defocus in wavelengths.
    float BlurAmount() const override;
    bool IsStokseth() const override;

    float FNumber() const;
    float PixelSize() const;

private:
    float fNumber;
    float pixelSize;
};

#endif
