#include "IppEmbeddedWisdom.h"

#include <fftw3.h>

// Generated at build time by FftwWisdomGenerator: with every codelet of the building machine's processor, and
// with the SSE2 codelets alone.
extern const char kEmbeddedFftwWisdom[];
extern const char kEmbeddedFftwWisdomSse2[];

bool ImportEmbeddedFftwWisdom()
{
    const int best = fftwf_import_wisdom_from_string(kEmbeddedFftwWisdom);
    const int sse2 = fftwf_import_wisdom_from_string(kEmbeddedFftwWisdomSse2);
    return best != 0 || sse2 != 0;
}
