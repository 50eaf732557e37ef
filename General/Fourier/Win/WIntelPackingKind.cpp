/*
 * Probes the processor through CPUID and one SSE instruction, folds the answers into a feature
 * word of the bits below, and maps that word to the packing-kind code. FeatureWordFrom drives the
 * probe through XProcessorQueries: leaf 0 first, then LeafBits for leaf 1 and the extended leaves,
 * then a trial SSE instruction. XThisProcessor runs the real instructions under XProbeFaultGuard.
 * Its vectored handler skips a faulting instruction at one of two labelled sites and records the
 * fault in the shared flag. IntelPackingKind keeps the kind from the first probe that does not
 * throw.
 */
#include "WIntelPackingKind.h"

#include "WIntelException.h"

#include <windows.h>

#include <cstring>

namespace
{
// Feature-word bits.
const unsigned long hasCpuid = 0x0001;
const unsigned long hasStandardLeaves = 0x0002;
const unsigned long hasExtendedLeaves = 0x0004;
const unsigned long timeStampCounter = 0x0010;
const unsigned long mmx = 0x0020;
const unsigned long conditionalMove = 0x0040;
const unsigned long threeDNow = 0x0080;
const unsigned long extendedThreeDNow = 0x0100;
const unsigned long mmxExtensions = 0x0200; // also set by SSE, which includes them
const unsigned long sse = 0x0400;
const unsigned long amdFamily5Late = 0x0800;
const unsigned long memoryTypeRangeRegisters = 0x1000;

unsigned long BitIf(bool condition, unsigned long bit)
{
    return condition ? bit : 0;
}

bool EdxBit(const XCpuidRegisters& registers, int bit)
{
    return ((registers.edx >> bit) & 1u) != 0;
}

bool IsAuthenticAmd(const XCpuidRegisters& leaf0)
{
    // CPUID leaf 0 spells the vendor in ebx, edx, ecx order, four characters each.
    char vendor[12];
    std::memcpy(vendor, &leaf0.ebx, 4);
    std::memcpy(vendor + 4, &leaf0.edx, 4);
    std::memcpy(vendor + 8, &leaf0.ecx, 4);
    return std::memcmp(vendor, "AuthenticAMD", 12) == 0;
}

unsigned long StandardLeafBits(const XCpuidRegisters& leaf1)
{
    // Leaf-1 edx bits 4, 23, 15, 12 and 25 are the CPUID flags for the time-stamp counter, MMX,
    // CMOV, MTRR and SSE.
    return BitIf(EdxBit(leaf1, 4), timeStampCounter) | BitIf(EdxBit(leaf1, 23), mmx) |
           BitIf(EdxBit(leaf1, 15), conditionalMove) | BitIf(EdxBit(leaf1, 12), memoryTypeRangeRegisters) |
           BitIf(EdxBit(leaf1, 25), mmxExtensions | sse);
}

// AMD's own bits: extended 3DNow!, the MMX extensions (unless SSE gave them already) and family 5, models 8 to
// 15, which need the other packing.
unsigned long AmdBits(unsigned long features, const XCpuidRegisters& leaf1, const XCpuidRegisters& extended1)
{
    // The low twelve bits hold family, model and stepping as three hex digits; e.g. 0x58C (family
    // 5, model 8) lies in the range, while 0x612 does not.
    const unsigned int familyAndModel = leaf1.eax & 0xFFF;
    return BitIf(EdxBit(extended1, 30), extendedThreeDNow) |
           BitIf((features & mmxExtensions) == 0 && EdxBit(extended1, 22), mmxExtensions) |
           BitIf(familyAndModel >= 0x588 && familyAndModel < 0x600, amdFamily5Late);
}

// Leaf 1 and the extended leaves, read only when leaf 0 reports standard leaves.
unsigned long LeafBits(const XProcessorQueries& processor, const XCpuidRegisters& leaf0)
{
    XCpuidRegisters leaf1 = {}, extended0 = {}, extended1 = {};
    // leaf0.eax is the highest standard leaf. At 0 there is no leaf 1, so the word gets no leaf
    // bits, not even hasStandardLeaves.
    if (leaf0.eax == 0 || !processor.Cpuid(1, leaf1))
        return 0;
    unsigned long features = hasStandardLeaves | StandardLeafBits(leaf1);
    // Leaf 0x80000001 exists only when the highest extended leaf, in extended0.eax, is above
    // 0x80000000; otherwise only the standard bits are kept.
    if (!processor.Cpuid(0x80000000u, extended0) || extended0.eax <= 0x80000000u ||
        !processor.Cpuid(0x80000001u, extended1))
        return features;
    features |= hasExtendedLeaves | BitIf(EdxBit(extended1, 31), threeDNow);
    if (IsAuthenticAmd(leaf0))
        features |= AmdBits(features, leaf1, extended1);
    return features;
}

// The instructions of the real probe, each at a labelled address so that the fault handler recognises them and
// resumes after them. A faulting instruction leaves `faulted` set.
volatile LONG faulted = 0;

extern "C" char pellucinCpuidSite[];
extern "C" char pellucinSseSite[];
const DWORD cpuidLength = 2; // 0F A2
const DWORD sseLength = 3;   // 0F 56 C0: orps xmm0, xmm0

// noinline keeps a single copy of the instruction, so the global label is defined once and matches
// the extern declaration.
__attribute__((noinline)) void ExecuteCpuid(unsigned int leaf, XCpuidRegisters& registers)
{
    // The underscore is the 32-bit Windows decoration of the extern "C" name. ecx is zeroed for
    // leaves that take a sub-leaf.
    asm volatile(".globl _pellucinCpuidSite\n"
                 "_pellucinCpuidSite:\n\t"
                 "cpuid"
                 : "=a"(registers.eax), "=b"(registers.ebx), "=c"(registers.ecx), "=d"(registers.edx)
                 : "a"(leaf), "c"(0));
}

__attribute__((noinline)) void ExecuteSse()
{
    asm volatile(".globl _pellucinSseSite\n"
                 "_pellucinSseSite:\n\t"
                 "orps %%xmm0, %%xmm0" ::
                     : "xmm0");
}

LONG CALLBACK ResumeAfterProbeFault(EXCEPTION_POINTERS* info)
{
    const DWORD code = info->ExceptionRecord->ExceptionCode;
    if (code != EXCEPTION_ILLEGAL_INSTRUCTION && code != EXCEPTION_PRIV_INSTRUCTION)
        return EXCEPTION_CONTINUE_SEARCH;
    CONTEXT* context = info->ContextRecord;
    // Only faults at the two labelled addresses are resumed; any other fault goes on to the next
    // handler. Adding the instruction length skips the instruction.
    if (context->Eip == reinterpret_cast<DWORD>(pellucinCpuidSite))
        context->Eip += cpuidLength;
    else if (context->Eip == reinterpret_cast<DWORD>(pellucinSseSite))
        context->Eip += sseLength;
    else
        return EXCEPTION_CONTINUE_SEARCH;
    faulted = 1;
    return EXCEPTION_CONTINUE_EXECUTION;
}

// The fault handler, installed for the lifetime of one guarded instruction.
class XProbeFaultGuard
{
public:
    // The handler is registered first in the chain, and the flag is cleared so that an earlier
    // probe's fault does not carry over.
    XProbeFaultGuard() : handler(AddVectoredExceptionHandler(1 /*first*/, &ResumeAfterProbeFault)) { faulted = 0; }
    ~XProbeFaultGuard() { RemoveVectoredExceptionHandler(handler); }
    bool Faulted() const { return faulted != 0; }

private:
    void* handler;
};

class XThisProcessor : public XProcessorQueries
{
public:
    bool Cpuid(unsigned int leaf, XCpuidRegisters& registers) const override
    {
        XProbeFaultGuard guard;
        ExecuteCpuid(leaf, registers);
        return !guard.Faulted();
    }
    bool ExecutesSse() const override
    {
        XProbeFaultGuard guard;
        ExecuteSse();
        return !guard.Faulted();
    }
};
} // namespace

unsigned long FeatureWordFrom(const XProcessorQueries& processor)
{
    XCpuidRegisters leaf0 = {};
    if (!processor.Cpuid(0, leaf0))
        return 0;
    unsigned long features = hasCpuid | LeafBits(processor, leaf0);
    // Only the sse bit is cleared; the mmxExtensions bit that came with it stays.
    if ((features & sse) != 0 && !processor.ExecutesSse())
        features &= ~sse;
    return features;
}

unsigned long ProbeCPUFeatures()
{
    return FeatureWordFrom(XThisProcessor());
}

long IntelPackingKindForFeatures(unsigned long features)
{
    if ((features & hasCpuid) == 0)
        return 4;
    const bool mtrr = (features & memoryTypeRangeRegisters) != 0;
    const bool amdFamily5 = (features & amdFamily5Late) != 0;
    // A word with both hasCpuid and MTRR set gives 2; the AMD bit alone gives 3; both together
    // throw.
    if (mtrr && amdFamily5)
        CheckIntelStatus(WIntelException::AmbiguousProcessorDetection);
    if (mtrr)
        return 2;
    // A word with only hasCpuid gives -1.
    return amdFamily5 ? 3 : -1;
}

long IntelPackingKind()
{
    // A throwing initialiser leaves the static uninitialised, so the next call probes again.
    static const long kind = IntelPackingKindForFeatures(ProbeCPUFeatures());
    return kind;
}
