#ifndef XPOWEROFTWO_H
#define XPOWEROFTWO_H

// True when n has at most one bit set: the powers of two, and 0.
inline bool HasAtMostOneBit(int n)
{
    return (n & (n - 1)) == 0;
}

// The position of the single set bit of a power of two; -1 for 0.
inline int Log2OfPowerOfTwo(int n)
{
    int order = -1;
    for (; n != 0; n >>= 1)
        ++order;
    return order;
}

#endif
