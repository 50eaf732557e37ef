/*
 * Fills a packed half spectrum with the OTF of one of two models. The parameters decide which
 * model is used. The matching record of per-plane constants is built once, then a per-frequency
 * callable evaluates the model for every coefficient through WriteOTFValues. Only the real slot
 * gets a nonzero value.
 */
#include "BuildOTF.h"

#include "XOTFValues.h"
#include "XStoksethOTFParameters.h"
#include "XSweepOperations.h"

namespace
{
const double kPi = 3.141592654;
// 2 pi / lambda for lambda = 580 nm.
const float kWaveNumber = 10833078.0f;
const float kTwoOverPi = 0.63661975f;

// The disc diameter is BlurAmount, which is the radius value for the plain model. The plane sizes
// are stored as floats for the frequency division.
XDiscOTFRecord DiscRecord(const XFFT::XFrequencyHermitian<2>& descriptor, const XOTFParameters& parameters)
{
    const float diameter = parameters.BlurAmount();
    const XDiscOTFRecord record = {diameter, float(kPi * double(diameter)), float(descriptor.width),
                                   float(descriptor.height)};
    return record;
}

XStoksethOTFRecord StoksethRecord(const XFFT::XFrequencyHermitian<2>& descriptor,
                                  const XStoksethOTFParameters& parameters)
{
    // The blur amount times the wavelength gives the defocus path in metres. Multiplying by the
    // wave number then gives the defocus phase stored last in the record.
    const float defocusPath = float(double(parameters.BlurAmount()) * double(kOTFWavelength));
    const XStoksethOTFRecord record = {parameters.PixelSize(),
                                       parameters.FNumber(),
                                       defocusPath,
                                       kWaveNumber,
                                       float(descriptor.width),
                                       float(descriptor.height),
                                       kTwoOverPi,
                                       float(double(defocusPath) * double(kWaveNumber))};
    return record;
}
} // namespace

void BuildOTF(XFFT::XFrequencyHermitian<2> descriptor, const XOTFParameters& parameters)
{
    // The downcast relies on IsStokseth being true only for XStoksethOTFParameters objects.
    if (parameters.IsStokseth())
    {
        const XStoksethOTFRecord record =
            StoksethRecord(descriptor, static_cast<const XStoksethOTFParameters&>(parameters));
        // Capturing the record by reference is sound here because WriteOTFValues finishes before
        // the record goes out of scope.
        WriteOTFValues(descriptor, [&record](int u, int v) { return StoksethOTFValue(record, u, v); });
    }
    else
    {
        const XDiscOTFRecord record = DiscRecord(descriptor, parameters);
        WriteOTFValues(descriptor, [&record](int u, int v) { return DiscOTFValue(record, u, v); });
    }
}
