#ifndef XRICHARDSONLUCYDECONVOLUTIONENGINE_H
#define XRICHARDSONLUCYDECONVOLUTIONENGINE_H

#include "XFrequencyHermetian.h"
#include "XRasterAccessor.h"

// Deconvolves the observed image into the output with `iterations` multiplicative Richardson-Lucy steps, written
// in the logarithmic domain: E <- E x exp(K * (O / (K * E) - 1)), starting from E = K * O, where K is the
// point-spread function whose prepared OTF (XFilterThatUsesAnOTF) is `otf` and * the periodic convolution. Where
// K * E is exactly 0 (a black region) the ratio is taken as 1, so black stays black.
//
// The rectangles of observed and output must be equal (they may be the same view), with sizes that are powers of
// two; otherwise an assertion fails before anything is written. Progress runs in a quiet bar nested under the
// current one; a cancel there throws the quiet XPSException after the output received the estimate of the
// previous iteration.
void RichardsonLucyDeconvolve(const XRasterAccessor<2, float>& observed, const XRasterAccessor<2, float>& output,
                              XFFT::XFrequencyHermitian<2> otf, unsigned iterations);

#endif
