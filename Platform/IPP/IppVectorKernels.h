#ifndef IPPVECTORKERNELS_H
#define IPPVECTORKERNELS_H

// The element-wise loops behind the vector operations, one table for each code path. Every loop runs over len > 0
// floats and reads an element before it writes the destination's element, so the destination may be the same
// array as a source: the in-place operations use the same loops.
struct IppVectorKernels
{
    const char* name; // the code path, as ippCodePathName reports it
    void (*add)(const float* a, const float* b, float* sum, int len);
    void (*addConstant)(const float* a, float value, float* sum, int len);
    void (*multiply)(const float* a, const float* b, float* product, int len);
    void (*multiplyByConstant)(const float* a, float value, float* product, int len);
    // quotient = dividend / divisor, every element written; answers whether a divisor was zero.
    bool (*divide)(const float* divisor, const float* dividend, float* quotient, int len);
    void (*exp)(const float* x, float* result, int len);
    void (*ln)(const float* x, float* result, int len);
};

// The loops built for SSE2, which every processor the filters run on has, and for AVX2 with FMA. Both compute the
// same arithmetic, except that the AVX2 exponential works in single precision with fused multiply-adds and the
// logarithm's polynomial is contracted to them: those two may round their last bit differently, within the one
// unit in the last place both guarantee.
extern const IppVectorKernels kSse2VectorKernels;
extern const IppVectorKernels kAvx2VectorKernels;

// The table ippStaticInit chose for this process; the SSE2 loops until it runs.
const IppVectorKernels& ActiveVectorKernels();

#endif
