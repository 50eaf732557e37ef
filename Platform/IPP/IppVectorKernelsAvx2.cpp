// The vector loops for AVX2 with FMA: this file alone is compiled for those instructions, and its table is chosen
// only on a processor and system that run them.

#include "IppVectorLoops.h"

extern const IppVectorKernels kAvx2VectorKernels = LoopsOfThisInstructionSet("AVX2");
