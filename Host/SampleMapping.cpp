#include "SampleMapping.h"

#include "HostCodes.h"

namespace
{
const uint32_t kFileMaximum = 65535;
}

uint16_t ScaleToNearest(uint32_t value, uint32_t to, uint32_t from)
{
    return uint16_t((uint64_t(value) * to * 2 + from) / (uint64_t(from) * 2));
}

uint16_t FileToHost16(uint16_t fileValue)
{
    return ScaleToNearest(fileValue, kPS16BitMaximum, kFileMaximum);
}

uint16_t HostToFile16(uint16_t hostValue)
{
    // A sample above the host's range (possible only from a faulty filter) saturates.
    const uint32_t clamped = hostValue > kPS16BitMaximum ? kPS16BitMaximum : hostValue;
    return ScaleToNearest(clamped, kFileMaximum, kPS16BitMaximum);
}
