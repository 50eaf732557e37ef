/*
 * Holds the homomorphic filter's element-wise logarithm, exponential and product. Each one runs
 * either in-place performance-primitive calls or a double-precision loop, chosen by
 * UsesPrimitives.
 */
#include "HomomorphicKernels.h"

#include <cmath>

#include "PellucinIpp.h"
#include "WIntelException.h"

namespace
{
// The kind whose processors run the primitives.
const long kPrimitivesPackingKind = 2;

// Added before the logarithm; the float nearest to 1e-6.
const float kLogOffset = 1e-6f;

bool UsesPrimitives(long packingKind, int step)
{
    // The primitives are used only for packing kind 2 with contiguous data; any step other than 1
    // takes the loop.
    return packingKind == kPrimitivesPackingKind && step == 1;
}
}

void HomomorphicLog(float* p, int step, int n, long packingKind)
{
    if (UsesPrimitives(packingKind, step))
    {
        // On this path the offset is added in its own pass, so p + 1e-6 is rounded to float before
        // the logarithm. The loop keeps that sum in double.
        CheckIntelStatus(ippsAddC_32f_I(kLogOffset, p, n));
        CheckIntelStatus(ippsLn_32f_I(p, n));
        return;
    }
    for (int i = 0; i < n; ++i)
    {
        float& value = p[i * step];
        // Element i lies at p[i * step]. With step 3 and n = 4 the loop touches indices 0, 3, 6
        // and 9.
        value = float(std::log(double(value) + double(kLogOffset)));
    }
}

void HomomorphicExp(float* p, int step, int n, long packingKind)
{
    if (UsesPrimitives(packingKind, step))
    {
        CheckIntelStatus(ippsExp_32f_I(p, n));
        return;
    }
    for (int i = 0; i < n; ++i)
    {
        float& value = p[i * step];
        value = float(std::exp(double(value)));
    }
}

void HomomorphicMultiply(const float* source, int sourceStep, float* destination, int destinationStep, int n,
                         long packingKind)
{
    // The primitive multiplies contiguous arrays only; strided ones take the loop.
    if (UsesPrimitives(packingKind, sourceStep) && destinationStep == 1)
    {
        // Source comes first and destination second: the call multiplies the destination array in
        // place.
        CheckIntelStatus(ippsMul_32f_I(source, destination, n));
        return;
    }
    for (int i = 0; i < n; ++i)
    {
        float& product = destination[i * destinationStep];
        product = float(double(product) * source[i * sourceStep]);
    }
}
