#ifndef XCOMPLEXVIEW_H
#define XCOMPLEXVIEW_H

namespace XFFT
{
// A view of width x height complex values, each two floats (real, imaginary), row-major, passed by value.
struct XComplexView
{
    int width;
    int height;
    float* data;
};
} // namespace XFFT

#endif
