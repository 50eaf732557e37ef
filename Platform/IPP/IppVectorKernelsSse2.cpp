// The vector loops for SSE2, the floor: compiled with the project's own instruction set.

#include "IppVectorLoops.h"

extern const IppVectorKernels kSse2VectorKernels = LoopsOfThisInstructionSet("SSE2");
