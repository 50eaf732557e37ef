/*
 * Multiplies packed half spectra by a real transfer function. When every size matches, one vector
 * primitive runs over all floats; otherwise a sweep goes coefficient by coefficient.
 */
#include "XFrequencyHermitianProcessingFunctions.h"

#include "PellucinIpp.h"
#include "WIntelException.h"
#include "XAssert.h"
#include "XSweepFunctors.h"

namespace
{
typedef XFrequencyHermitianProcessingFunctions::View View;

bool SameSize(const View& a, const View& b)
{
    return a.width == b.width && a.height == b.height;
}

// written = spectrum x real part of transfer, coefficient by coefficient over the written spectrum's plane.
void MultiplyCoefficients(View spectrum, View transfer, View written)
{
    CheckCoversPlane(spectrum, written);
    CheckCoversPlane(transfer, written);
    // Both parts of each stored coefficient of the written plane are scaled by the real part of
    // the transfer's pair at that frequency.
    WriteWholePlane(written, [spectrum, transfer](int u, int v) {
        const XStoredPair coefficient = ReadStoredPair(spectrum, u, v);
        const double factor = ReadStoredPair(transfer, u, v).re;
        return XStoredPair{coefficient.re * factor, coefficient.im * factor};
    });
}
} // namespace

void XFrequencyHermitianProcessingFunctions::Multiply(View a, View b, View c)
{
    XASSERT(a.data != b.data && a.data != c.data && b.data != c.data);
    if (SameSize(a, c) && SameSize(b, c))
        CheckIntelStatus(ippsMul_32f(a.data, b.data, c.data, c.width * c.height));
    else
        MultiplyCoefficients(a, b, c);
}

void XFrequencyHermitianMultiply(XFFT::XFrequencyHermitian<2> t, XFFT::XFrequencyHermitian<2> s)
{
    // The primitive multiplies its second array by its first in place, and the fallback passes s
    // as both the read spectrum and the written one.
    if (SameSize(t, s))
        CheckIntelStatus(ippsMul_32f_I(t.data, s.data, s.width * s.height));
    else
        MultiplyCoefficients(s, t, s);
}
