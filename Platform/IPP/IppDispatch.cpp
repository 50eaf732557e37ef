// Processor dispatch. The first initialisation of the process chooses the vector loops for the processor it runs
// on: the AVX2 loops where the processor has AVX2 and FMA and the system saves the wide registers, else the SSE2
// loops, which serve every call until then. PELLUCIN_SIMD=sse2 in the environment keeps the SSE2 loops, so that
// tests and benchmarks can run the floor on any processor. FFTW chooses its own code paths while planning.

#include "PellucinIpp.h"

#include "IppVectorKernels.h"

#include <cpuid.h>

#include <cstdlib>
#include <cstring>

namespace
{
int staticInitCalls = 0;
bool pathChosen = false;
const IppVectorKernels* activeKernels = &kSse2VectorKernels;

bool Bit(unsigned int word, int bit)
{
    return ((word >> bit) & 1u) != 0;
}

// The extended control register 0: which register states the system saves on a task switch.
unsigned long long ExtendedControlRegister0()
{
    unsigned int low = 0, high = 0;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return (static_cast<unsigned long long>(high) << 32) | low;
}

bool ProcessorRunsAvx2WithFma()
{
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0)
        return false;
    const bool fma = Bit(ecx, 12), systemSavesState = Bit(ecx, 27), avx = Bit(ecx, 28);
    if (!fma || !systemSavesState || !avx)
        return false;
    // Both the SSE and the AVX halves of the wide registers must be saved (bits 1 and 2).
    if ((ExtendedControlRegister0() & 6u) != 6u)
        return false;
    return __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) != 0 && Bit(ebx, 5);
}

bool Sse2Forced()
{
    const char* requested = std::getenv("PELLUCIN_SIMD");
    return requested != 0 && std::strcmp(requested, "sse2") == 0;
}
} // namespace

const IppVectorKernels& ActiveVectorKernels()
{
    return *activeKernels;
}

extern "C" {

IppStatus ippStaticInit(void)
{
    ++staticInitCalls;
    if (!pathChosen)
        activeKernels = !Sse2Forced() && ProcessorRunsAvx2WithFma() ? &kAvx2VectorKernels : &kSse2VectorKernels;
    pathChosen = true;
    return ippStsNoErr;
}

int ippStaticInitCallCount(void)
{
    return staticInitCalls;
}

const char* ippCodePathName(void)
{
    return ActiveVectorKernels().name;
}

} // extern "C"
