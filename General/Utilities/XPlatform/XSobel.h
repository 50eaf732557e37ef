#ifndef XSOBEL_H
#define XSOBEL_H

#include "XMathRect.h"
#include "XRasterAccessor.h"

// Spatial helpers for edge masks on float raster views: the Sobel gradient magnitude and a running box average
// along x. Running the average on the transposed view (steps and bounds of x and y swapped) averages along y.
class XSobel
{
public:
    // Writes, for every pixel of the region, the magnitude sqrt(gx^2 + gy^2) of the unnormalised 3 x 3 Sobel
    // gradient of the source (a ramp of slope 1 gives 8) into the destination at the same coordinates. The source
    // view must contain the region grown by one pixel on every side (an assertion otherwise).
    static void GradientMagnitude(const XMathRect& region, const XRasterAccessor<2, float>& source,
                                  const XRasterAccessor<2, float>& destination);

    // Replaces the view's samples, row by row and in place, by the means of n consecutive samples along x (n odd,
    // an assertion otherwise), the running sum carried in double precision. Returns the view of the centred
    // means: at x it reads the mean of the input samples x - h ... x + h, h = (n - 1) / 2, over the rectangle
    // narrowed by h on the left and right. The last n - 1 samples of each row keep their values; a view narrower
    // than n changes nothing and gives an empty rectangle.
    static XRasterAccessor<2, float> RunningAverage(XRasterAccessor<2, float> view, unsigned n);
};

#endif
