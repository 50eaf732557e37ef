// Processor dispatch. FFTW chooses its own code paths while planning, so there is nothing to select here; the
// count lets the framework's tests see that the initialisation runs once per process.

#include "PellucinIpp.h"

namespace
{
int staticInitCalls = 0;
}

extern "C" {

IppStatus ippStaticInit(void)
{
    ++staticInitCalls;
    return ippStsNoErr;
}

int ippStaticInitCallCount(void)
{
    return staticInitCalls;
}

} // extern "C"
