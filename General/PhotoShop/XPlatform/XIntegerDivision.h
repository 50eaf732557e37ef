#ifndef XINTEGERDIVISION_H
#define XINTEGERDIVISION_H

// Exact floor and ceiling of the integer quotient n / d for every sign of n and d
// (d must not be 0). C++ division truncates toward zero, which is wrong for the
// negative coordinates that tiles, sub-sampled views and reduced levels meet, so
// every such rounding goes through these two functions.
// Depends on nothing, so any library may include it.

inline int FloorDivide(int n, int d)
{
    const int quotient = n / d;
    const bool inexact = quotient * d != n;
    const bool negativeQuotient = (n < 0) != (d < 0);
    return inexact && negativeQuotient ? quotient - 1 : quotient;
}

inline int CeilDivide(int n, int d)
{
    const int quotient = n / d;
    const bool inexact = quotient * d != n;
    const bool positiveQuotient = (n < 0) == (d < 0);
    return inexact && positiveQuotient ? quotient + 1 : quotient;
}

#endif
