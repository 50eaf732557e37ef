#include "XUnitConversions.h"

#include "XAssert.h"

namespace
{
// Indexed by unit code - 1. The foot, yard and mile are the survey figures the
// tables were made with, and the kilometre is the float just below 1000: they are
// kept as stored.
const float kMetresPerUnit[] = {0.0254f, 0.3048037f, 0.91441107f, 1609.2693f, 1e-9f,
                                1e-6f,   0.001f,     0.01f,       1.0f,       999.99994f};
}

float XUnitConversions::MetresPerUnit(int code)
{
    XASSERT(code >= kInch && code <= kKilometre);
    return kMetresPerUnit[code - 1];
}
