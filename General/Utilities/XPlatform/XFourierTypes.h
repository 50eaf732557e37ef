#ifndef XFOURIERTYPES_H
#define XFOURIERTYPES_H

namespace XFFT
{
// Element kinds of the Fourier-type buffers: what a plane of floats holds. The
// Fourier engine defines them as views over such a plane; the buffers only
// name them.

// Real spatial samples, one float per position.
template <int N>
struct XSpatialReal;

// The packed half spectrum of a real signal, one float per position.
template <int N>
struct XFrequencyHermitian;
}

#endif
