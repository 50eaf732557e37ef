#ifndef WINTELPACKINGKIND_H
#define WINTELPACKINGKIND_H

// The processor probe and the packing-kind code derived from it. The code decides whether a transfer function
// is converted into the packed layout and whether element-wise kernels use the vector primitives or plain loops:
//   4   the processor has no CPUID instruction
//   3   AMD family 5, model 8 to 15, without memory type range registers
//   2   memory type range registers, not the AMD family-5 models
//  -1   CPUID present, neither of the two

// Registers of one CPUID leaf.
struct XCpuidRegisters
{
    unsigned int eax, ebx, ecx, edx;
};

// What the probe asks of a processor; the real one answers through the instructions themselves.
class XProcessorQueries
{
public:
    virtual ~XProcessorQueries() {}
    // Runs CPUID for the leaf; false when the instruction faults.
    virtual bool Cpuid(unsigned int leaf, XCpuidRegisters& registers) const = 0;
    // Executes one SSE instruction; false when it faults (the operating system does not save SSE state).
    virtual bool ExecutesSse() const = 0;
};

// The feature word of the processor that answers the queries (bits in the .cpp).
unsigned long FeatureWordFrom(const XProcessorQueries& processor);

// The feature word of this processor. A fault of CPUID or of the SSE instruction is caught here.
unsigned long ProbeCPUFeatures();

// The packing kind of a feature word; a word with both the MTRR and the AMD family-5 bit is ambiguous and throws
// WIntelException with WIntelException::AmbiguousProcessorDetection.
long IntelPackingKindForFeatures(unsigned long features);

// The packing kind of this processor. It is probed on the first call and kept; a failed first call is tried again
// at the next. Call it inside a host call, never while the module loads, so that an ambiguous processor reaches
// the user as the error of the command that needed the kind.
long IntelPackingKind();

#endif
