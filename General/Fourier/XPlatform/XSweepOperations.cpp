/*
 * Implements the declared raster and spectrum operations on top of two drivers. Spatial operations
 * build an XRasterMap or a summing functor and hand it to the ring sweep. Spectral operations pass
 * a per-frequency lambda to WriteWholePlane, which reads each source pair through ReadStoredPair.
 * Every spectral operation asserts CheckCoversPlane before it writes anything.
 */
#include "XSweepOperations.h"

#include "XAssert.h"
#include "XSweepRing.h"

// Only the two sizes are compared, so a larger source passes and only the frequencies of the
// written plane are read from it.
void CheckCoversPlane(const XFFT::XFrequencyHermitian<2>& read, const XFFT::XFrequencyHermitian<2>& written)
{
    XASSERT(read.width >= written.width && read.height >= written.height);
}

namespace
{
// The sum of a row goes into two partial sums, one for the even and one for the odd columns, which join the
// accumulator at the end of the row; all in single precision.
struct XSumOfRect
{
    // Columns that the ring sweep sends through the point form go straight into the accumulator,
    // one sample at a time.
    void Visit(int x, int y) { accumulator += in.At(x, y); }
    void VisitRow(int x0, int x1, int y)
    {
        // Each row's partial sums start at zero and join the caller's accumulator, even columns
        // first, so rounding depends on how the sweep cuts the rows.
        float even = 0.0f, odd = 0.0f;
        for (int x = x0; x < x1; x += 2)
            even += in.At(x, y);
        for (int x = x0 + 1; x < x1; x += 2)
            odd += in.At(x, y);
        accumulator += even;
        accumulator += odd;
    }
    XFFT::XSpatialReal<2> in;
    // This is a reference into the caller's float, so the total appears there once SumOfRect
    // returns.
    float& accumulator;
};

template <class In, class Out, class Op>
void MapOverRect(const In& in, const Out& out, Op op, const XMathRect& rect, int ringStep)
{
    XRasterMap<In, Out, Op> map(in, out, op);
    SweepRingRect(map, rect, ringStep);
}

template <class Op>
void MapWholeRaster(XFFT::XSpatialReal<2> in, XFFT::XSpatialReal<2> out, Op op)
{
    // The ring step is half of out's width. A width of 8 gives step 4 and strips [0, 4) and [4,
    // 8); a width of 1 gives step 0, which fails CheckRingStep.
    MapOverRect(in, out, op, XMathRect{0, 0, out.width, out.height}, out.width / 2);
}

// The identity, as a type of its own so that the copies inline it instead of calling through a pointer.
struct XUnchanged
{
    double operator()(double value) const { return value; }
};
} // namespace

void ClampNegativesToZero(XFFT::XSpatialReal<2> in, XFFT::XSpatialReal<2> out)
{
    // A NaN fails the comparison and is passed through unchanged.
    MapWholeRaster(in, out, [](double value) { return value < 0.0 ? 0.0 : value; });
}

void SumOfRect(XFFT::XSpatialReal<2> in, float& accumulator)
{
    // Aggregate initialisation binds the caller's accumulator by reference.
    XSumOfRect sum = {in, accumulator};
    SweepWholeRaster(sum, in.width, in.height);
}

void ScaleRect(XFFT::XSpatialReal<2> in, XFFT::XSpatialReal<2> out, float factor)
{
    MapWholeRaster(in, out, [factor](double value) { return value * factor; });
}

void CopyPeriodic(XFFT::XSpatialReal<2> source, XFFT::XSpatialReal<2> destination)
{
    MapWholeRaster(source, destination, XUnchanged());
}

void CopyRasterIntoFourierBuffer(const XRasterAccessor<2, float>& view, XFFT::XSpatialReal<2> buffer)
{
    // The swept rectangle and the ring step both come from the buffer, and the view is read
    // through its own addressing.
    MapOverRect(view, buffer, XUnchanged(), XMathRect{0, 0, buffer.width, buffer.height}, buffer.width / 2);
}

void CopyFourierBufferIntoRaster(XFFT::XSpatialReal<2> buffer, const XRasterAccessor<2, float>& view)
{
    // The rectangle is the view's, in the view's coordinates, while the step still comes from the
    // buffer width, so the strips line up with the buffer's period.
    MapOverRect(buffer, view, XUnchanged(), XMathRect{view.low[0], view.low[1], view.high[0], view.high[1]},
                buffer.width / 2);
}

void CopyHermitian(XFFT::XFrequencyHermitian<2> source, XFFT::XFrequencyHermitian<2> destination)
{
    // A copy is a scale by 1, so it goes through the same conjugate handling as scaling.
    ScaleHermitian(source, destination, 1.0f);
}

void ScaleHermitian(XFFT::XFrequencyHermitian<2> source, XFFT::XFrequencyHermitian<2> destination, float factor)
{
    CheckCoversPlane(source, destination);
    // The lambda holds its own copy of the source descriptor, and each call reads the source pair
    // before the writer stores the scaled pair.
    WriteWholePlane(destination, [source, factor](int u, int v) {
        const XStoredPair pair = ReadStoredPair(source, u, v);
        return XStoredPair{pair.re * factor, pair.im * factor};
    });
}

void RealPartToBothSlots(XFFT::XFrequencyHermitian<2> source, XFFT::XFrequencyHermitian<2> destination)
{
    CheckCoversPlane(source, destination);
    WriteWholePlane(destination, [source](int u, int v) {
        const double re = ReadStoredPair(source, u, v).re;
        // The writer negates the second re in conjugate slots, so both slots hold the same real
        // value up to that sign.
        return XStoredPair{re, re};
    });
}
