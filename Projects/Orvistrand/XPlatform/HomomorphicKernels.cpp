#include "HomomorphicKernels.h"

#include <cmath>

#include "PellucinIpp.h"
#include "WIntelException.h"
#include "XIntelPackingKind.h"

namespace
{
    // The kind whose processors run the primitives.
    const int kPrimitivesPackingKind = 2;

    // Added before the logarithm; the float nearest to 1e-6.
    const float kLogOffset = 1e-6f;

    bool UsesPrimitives(int packingKind, int step)
    {
        return packingKind == kPrimitivesPackingKind && step == 1;
    }
}

int HomomorphicPackingKind()
{
    // Found at the first use rather than while the module loads: an ambiguous
    // processor then raises its error inside a host call, where it is reported,
    // instead of ending the host's process from a static initialiser.
    static const int packingKind = IntelPackingKind();
    return packingKind;
}

void HomomorphicLog(float* p, int step, int n, int packingKind)
{
    if (UsesPrimitives(packingKind, step))
    {
        CheckIntelStatus(ippsAddC_32f_I(kLogOffset, p, n));
        CheckIntelStatus(ippsLn_32f_I(p, n));
        return;
    }
    for (int i = 0; i < n; ++i)
    {
        float& value = p[i * step];
        value = float(std::log(double(value) + double(kLogOffset)));
    }
}

void HomomorphicExp(float* p, int step, int n, int packingKind)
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
                         int packingKind)
{
    if (packingKind == kPrimitivesPackingKind)
    {
        // The filter always passes contiguous arrays here.
        CheckIntelStatus(ippsMul_32f_I(source, destination, n));
        return;
    }
    for (int i = 0; i < n; ++i)
    {
        float& product = destination[i * destinationStep];
        product = float(double(product) * source[i * sourceStep]);
    }
}
