#include "InitIntelLibraryOnce.h"

#include "PellucinIpp.h"

void InitIntelLibraryOnce()
{
    static bool initialised = false;
    if (initialised)
        return;
    // Set first: the dispatch choice is tried once, whatever it answers. Its status only
    // says which code path was taken; every path computes the same operations, and their
    // results differ only by float rounding (the vector exponential's and logarithm's last
    // bit, and the transforms, whose codelets FFTW chooses by the same processor).
    initialised = true;
    ippStaticInit();
}
