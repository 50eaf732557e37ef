#ifndef IPPPACKEDSPECTRUM_H
#define IPPPACKEDSPECTRUM_H

// Conversion between FFTW's half spectrum of a real width x height image (height rows of width / 2 + 1 complex
// values, frequency u = 0 ... width / 2 across, v = 0 ... height - 1 down) and the packed layout of width x height
// floats the filters index into:
//   row 0 / row height - 1, column 0 / column width - 1: the four real coefficients F(0,0), F(W/2,0), F(0,H/2),
//     F(W/2,H/2);
//   columns 0 and width - 1, rows 2v - 1 and 2v (v = 1 ... H/2 - 1): real and imaginary part of F(0,v), F(W/2,v);
//   every row v, columns 2u - 1 and 2u (u = 1 ... W/2 - 1): real and imaginary part of F(u,v).
// Width and height are even. Packed rows are rowStep bytes apart.

#include "PellucinIpp.h"

// Writes the packed layout of halfSpectrum into packed.
void PackHalfSpectrum(const Ipp32fc* halfSpectrum, int width, int height, Ipp32f* packed, int rowStep);

// Rebuilds the full half spectrum from the packed layout, every coefficient multiplied by scale. The rows of the
// columns u = 0 and u = W/2 above H/2 are the conjugates of those below, so the result is exactly Hermitian.
void UnpackHalfSpectrum(const Ipp32f* packed, int rowStep, int width, int height, float scale, Ipp32fc* halfSpectrum);

#endif
