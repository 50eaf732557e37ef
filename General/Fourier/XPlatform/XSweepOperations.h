#ifndef XSWEEPOPERATIONS_H
#define XSWEEPOPERATIONS_H

// The operations the engine runs through the two sweeps: over periodic spatial rasters (ring sweep) and over
// packed half spectra (frequency-plane sweep). Arithmetic runs in double precision and stores floats, except
// the sum, which accumulates in floats. Spectra that are read must be at least as large as the spectrum written
// in both directions (an assertion otherwise): a smaller one has no slot for every frequency written.

#include "XFrequencyHermetian.h"
#include "XRasterAccessor.h"
#include "XSpatialReal.h"
#include "XSweepFunctors.h"

// out = 0 where in < 0, else in (NaN passes), over the whole of out; out may be in.
void ClampNegativesToZero(XFFT::XSpatialReal<2> in, XFFT::XSpatialReal<2> out);

// accumulator += every sample of in, in single precision.
void SumOfRect(XFFT::XSpatialReal<2> in, float& accumulator);

// out = in x factor over the whole of out, in read periodically; out may be in.
void ScaleRect(XFFT::XSpatialReal<2> in, XFFT::XSpatialReal<2> out, float factor);

// destination(x, y) = source(x, y) over the whole destination, both periodic; sizes may differ.
void CopyPeriodic(XFFT::XSpatialReal<2> source, XFFT::XSpatialReal<2> destination);

// buffer(x, y) = view(x, y) over the whole buffer.
void CopyRasterIntoFourierBuffer(const XRasterAccessor<2, float>& view, XFFT::XSpatialReal<2> buffer);

// view(x, y) = buffer(x, y) over the view's rectangle, the buffer repeating periodically.
void CopyFourierBufferIntoRaster(XFFT::XSpatialReal<2> buffer, const XRasterAccessor<2, float>& view);

// Every coefficient of destination's whole plane from source: the stored (re, im) pair as it is (im = 0 where
// only a real part is stored), written with the imaginary part negated where the destination slot is conjugate.
void CopyHermitian(XFFT::XFrequencyHermitian<2> source, XFFT::XFrequencyHermitian<2> destination);

// As CopyHermitian, each coefficient multiplied by the real factor; destination may be source.
void ScaleHermitian(XFFT::XFrequencyHermitian<2> source, XFFT::XFrequencyHermitian<2> destination, float factor);

// The real part of each coefficient of source into both slots of destination's coefficient (imaginary slot
// negated where conjugate): the form in which a real transfer function multiplies a packed spectrum
// element by element. destination may be source.
void RealPartToBothSlots(XFFT::XFrequencyHermitian<2> source, XFFT::XFrequencyHermitian<2> destination);

// Writes (value(u, v), 0) into every coefficient of the whole plane; value is a callable float(int u, int v).
template <class Value>
void WriteOTFValues(XFFT::XFrequencyHermitian<2> destination, const Value& value)
{
    WriteWholePlane(destination, [&value](int u, int v) { return XStoredPair{value(u, v), 0.0}; });
}

#endif
