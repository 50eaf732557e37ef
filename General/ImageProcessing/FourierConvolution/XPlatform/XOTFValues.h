#ifndef XOTFVALUES_H
#define XOTFVALUES_H

// The wavelength of both physical models: 580 nm.
const float kOTFWavelength = 5.8e-7f;

// The OTF models sampled at integer frequencies (u, v), u in [-W/2, W/2), v in [-H/2, H/2), of a W x H spectrum.

// J1(x), the Bessel function of the first kind of order 1: the rational approximation for |x| < 8, the asymptotic
// form beyond (and for NaN), coefficients stored as floats and evaluated in double precision.
double BesselJ1(double x);

// J1(a) / a; its limit 0.5 at a = 0.
double BesselJ1OverX(double a);

// A uniform disc of diameter d pixels.
struct XDiscOTFRecord
{
    float diameter;
    float piTimesDiameter;
    float width;
    float height;
};

// A defocused lens (the Stokseth model) at 580 nm.
struct XStoksethOTFRecord
{
    float pixelSize; // metres
    float fNumber;
    float defocusPath;     // D: the defocus path difference in metres
    float twoPiOverLambda; // 2 pi / 580 nm
    float width;
    float height;
    float twoOverPi;
    float defocusPhase; // k = D x 2 pi / lambda
};

// 2 J1(pi d rho) / (pi d rho) with rho = |(u / W, v / H)| in cycles per pixel; 1 at rho = 0.
float DiscOTFValue(const XDiscOTFRecord& record, int u, int v);

// The diffraction-limited OTF of the aperture times the defocus term, at s = 2 q N lambda with q the frequency in
// cycles per metre (the width serving both axes: the buffers are square); 0 beyond the cut-off s = 2. For a
// defocus path of 5 m or more (millions of wavelengths) the Stokseth polynomial replaces the diffraction term.
float StoksethOTFValue(const XStoksethOTFRecord& record, int u, int v);

#endif
