#ifndef DOCUMENTCOMPARISON_H
#define DOCUMENTCOMPARISON_H

// What the through-host tests of every filter compare their documents with, and the selection they
// draw on them.
#include <cstdint>
#include <vector>

#include "HostDocument.h"

// The largest difference of two documents over a rectangle, and how many samples differ.
struct XSampleDifference
{
    int largest = 0;
    long count = 0;
};
XSampleDifference CompareDocuments(const HostDocument& a, const HostDocument& b, const PSRect& r);
PSRect WholeDocument(const HostDocument& document);

// A selection mask of width x height, row by row: 255 inside the ellipse of centre (cx, cy) and radii
// (rx, ry) measured from the pixels' top-left corners, edge included; 0 outside.
std::vector<uint8_t> EllipticalSelection(int width, int height, double cx, double cy, double rx, double ry);

#endif
