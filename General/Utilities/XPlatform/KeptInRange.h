#ifndef KEPTINRANGE_H
#define KEPTINRANGE_H

#include <algorithm>
#include <cmath>

// A value read from outside (a stored setting, a slider's place) as the control that sets it can set it: a value
// that is not a finite number gives `fallback`, a finite one outside [low, high] the nearer end, one inside stays.
template <typename Number>
Number KeptInRange(Number value, Number low, Number high, Number fallback)
{
    if (!std::isfinite(value))
        return fallback;
    return std::min(std::max(value, low), high);
}

#endif
