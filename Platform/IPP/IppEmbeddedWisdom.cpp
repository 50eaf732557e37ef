#include "IppEmbeddedWisdom.h"

#include <fftw3.h>

// Generated at build time by FftwWisdomGenerator: with every codelet of the building machine's processor, and
// with the SSE2 codelets alone.
extern const char kEmbeddedFftwWisdom[];
extern const char kEmbeddedFftwWisdomSse2[];

void ImportEmbeddedFftwWisdom()
{
    fftwf_import_wisdom_from_string(kEmbeddedFftwWisdom);
    fftwf_import_wisdom_from_string(kEmbeddedFftwWisdomSse2);
}
