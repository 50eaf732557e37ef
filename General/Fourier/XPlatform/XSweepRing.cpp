/*
 * Works out which ring strips meet a column interval, and checks ring steps.
 */
#include "XSweepRing.h"

#include "XAssert.h"
#include "XIntegerDivision.h"
#include "XPowerOfTwo.h"

XInterval RingRange(const XRing& ring, const XInterval& columns)
{
    // The first strip is the first one whose last column, end - 1 + k × step, reaches columns.low.
    // Ring {0, 4, 4} over columns [0, 8) gives strips [0, 2).
    const int first = CeilDivide(columns.low - (ring.end - 1), ring.step);
    const int last = FloorDivide(columns.high - 1 - ring.first, ring.step) + 1;
    const XInterval strips = {first, std::max(first, last)};
    return strips;
}

void CheckRingStep(int step)
{
    XASSERT(step > 0);
    XASSERT(HasAtMostOneBit(step));
}
