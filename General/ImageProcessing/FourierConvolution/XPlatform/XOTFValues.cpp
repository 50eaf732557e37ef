#include "XOTFValues.h"

#include <cmath>

namespace
{
// Defocus paths from here on take the polynomial form.
const double kLargeDefocusPath = 5.0;

// J1(x) / x for |x| < 8: the rational approximation with the factor x of its numerator left out, so that it also
// holds at 0.
double SmallArgumentJ1OverX(double x)
{
    const double y = x * x;
    const double numerator =
        double(72362614232.0f) +
        y * (double(-7895059235.0f) +
             y * (double(242396853.1f) +
                  y * (double(-2972611.439f) + y * (double(15704.48260f) + y * double(-30.16036606f)))));
    const double denominator =
        double(144725228442.0f) +
        y * (double(2300535178.0f) +
             y * (double(18583304.74f) + y * (double(99447.43394f) + y * (double(376.9991397f) + y))));
    return numerator / denominator;
}

// J1(|x|) for |x| >= 8 (and NaN).
double LargeArgumentJ1(double x)
{
    const double ax = std::fabs(x);
    const double z = 8.0 / ax;
    const double y = z * z;
    const double xx = ax - double(2.356194491f);
    const double cosineTerm =
        1.0 + y * (double(0.00183105f) + y * (double(-0.00003516396496f) +
                                              y * (double(0.000002457520174f) + y * double(-0.000000240337019f))));
    const double sineTerm =
        double(0.04687499995f) +
        y * (double(-0.0002002690873f) +
             y * (double(0.000008449199096f) + y * (double(-0.00000088228987f) + y * double(0.000000105787412f))));
    return std::sqrt(double(0.636619772f) / ax) * (std::cos(xx) * cosineTerm - z * std::sin(xx) * sineTerm);
}

bool IsSmallArgument(double x)
{
    return std::fabs(x) < 8.0;
}

float SquareOf(float value)
{
    return value * value;
}
} // namespace

double BesselJ1(double x)
{
    if (IsSmallArgument(x))
        return x * SmallArgumentJ1OverX(x);
    const double magnitude = LargeArgumentJ1(x);
    return x < 0.0 ? -magnitude : magnitude;
}

double BesselJ1OverX(double a)
{
    // J1 is odd, so J1(a) / a is even and the large-argument form needs no sign.
    return IsSmallArgument(a) ? SmallArgumentJ1OverX(a) : LargeArgumentJ1(a) / std::fabs(a);
}

float DiscOTFValue(const XDiscOTFRecord& record, int u, int v)
{
    const float rho = std::sqrt(SquareOf(float(u) / record.width) + SquareOf(float(v) / record.height));
    if (rho == 0.0f)
        return 1.0f;
    const double a = double(rho) * double(record.piTimesDiameter);
    return float(2.0 * BesselJ1OverX(a));
}

namespace
{
// The diffraction-limited OTF of a circular aperture, written through beta = 2 acos(s / 2), times the defocus
// term 2 J1(a) / a.
double SmallDefocusValue(const XStoksethOTFRecord& record, double s)
{
    if (std::fabs(s) >= 2.0)
        return 0.0;
    if (s == 0.0)
        return 1.0;
    const double beta = 2.0 * std::acos(0.5 * s);
    const double a = double(record.defocusPhase) * s * (2.0 - std::fabs(s));
    return (beta - std::sin(beta)) * double(record.twoOverPi) * BesselJ1OverX(a);
}

// The Stokseth polynomial approximation of the diffraction term for large defocus.
double LargeDefocusValue(const XStoksethOTFRecord& record, double s)
{
    if (s < -2.0 || s > 2.0)
        return 0.0;
    if (s == 0.0 || s == 2.0)
        return 1.0;
    const double polynomial = 2.0 - double(1.38f) * s + double(0.0152f) * s * s + double(0.086f) * s * s * s;
    const double a = std::fabs(s) * double(record.defocusPhase) * (2.0 - s);
    return polynomial * BesselJ1OverX(a);
}
} // namespace

float StoksethOTFValue(const XStoksethOTFRecord& record, int u, int v)
{
    const float rho = std::sqrt(SquareOf(float(u)) + SquareOf(float(v)));
    const double cyclesPerMetre = double(rho) / (double(record.width) * double(record.pixelSize));
    if (cyclesPerMetre == 0.0)
        return 1.0f;
    // Normalised so that the diffraction cut-off 1 / (lambda N) lies at s = 2.
    const float s = float(2.0 * cyclesPerMetre * double(record.fNumber) * double(kOTFWavelength));
    if (double(record.defocusPath) < kLargeDefocusPath)
        return float(SmallDefocusValue(record, s));
    return float(LargeDefocusValue(record, s));
}
