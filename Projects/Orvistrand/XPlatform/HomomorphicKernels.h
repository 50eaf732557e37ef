#ifndef HOMOMORPHICKERNELS_H
#define HOMOMORPHICKERNELS_H

#include "WIntelPackingKind.h"

// The element-wise steps of the homomorphic filter over n floats that lie `step`
// elements apart. Each has two forms that agree up to rounding: the
// performance-primitives calls, used for contiguous data on processors of
// packing kind 2, and plain loops in double precision for strided data and
// every other kind. The kind defaults to the
// process-wide one (IntelPackingKind, probed once); passing another selects the
// form explicitly.
//
// Status codes of the primitives are reported as WIntelException.

// p = ln(p + 1e-6): the offset keeps black pixels out of the logarithm's pole.
void HomomorphicLog(float* p, int step, int n, long packingKind = IntelPackingKind());

// p = exp(p).
void HomomorphicExp(float* p, int step, int n, long packingKind = IntelPackingKind());

// destination = destination x source, element by element.
void HomomorphicMultiply(const float* source, int sourceStep, float* destination, int destinationStep, int n,
                         long packingKind = IntelPackingKind());

#endif
