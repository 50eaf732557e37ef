#ifndef XINTERVAL_H
#define XINTERVAL_H

// A half-open interval [low, high) of one axis.
struct XInterval
{
    int low;
    int high;
};

// The interval between two ends; fails an assertion unless low <= high.
XInterval IntervalFromEnds(int low, int high);

#endif
