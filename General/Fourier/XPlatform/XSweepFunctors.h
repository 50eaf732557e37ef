#ifndef XSWEEPFUNCTORS_H
#define XSWEEPFUNCTORS_H

// The functors the sweeps run: each visits one point with Visit and a run of a row with VisitRow. Reads go
// through the periodic or packed addressing of each operand's own size, so operands of different sizes combine.

#include "XFrequencyHermetian.h"
#include "XSpatialReal.h"

// VisitRow as Visit along the row, for functors whose result does not depend on the order of the points.
template <class Derived>
struct XPointByPoint
{
    void VisitRow(int x0, int x1, int y)
    {
        for (int x = x0; x < x1; ++x)
            static_cast<Derived*>(this)->Visit(x, y);
    }
};

// out(x, y) = op(in(x, y)), op taking and returning double; In and Out are periodic rasters or raster views.
template <class In, class Out, class Op>
struct XRasterMap : XPointByPoint<XRasterMap<In, Out, Op>>
{
    XRasterMap(const In& in, const Out& out, Op op) : in(in), out(out), op(op) {}
    void Visit(int x, int y) { out.At(x, y) = static_cast<float>(op(static_cast<double>(in.At(x, y)))); }
    In in;
    Out out;
    Op op;
};

// out(x, y) = op(first(x, y), second(x, y)) in double precision, all three periodic.
template <class Op>
struct XRasterCombine : XPointByPoint<XRasterCombine<Op>>
{
    XRasterCombine(XFFT::XSpatialReal<2> first, XFFT::XSpatialReal<2> second, XFFT::XSpatialReal<2> out, Op op)
        : first(first), second(second), out(out), op(op)
    {
    }
    void Visit(int x, int y)
    {
        out.At(x, y) =
            static_cast<float>(op(static_cast<double>(first.At(x, y)), static_cast<double>(second.At(x, y))));
    }
    XFFT::XSpatialReal<2> first, second, out;
    Op op;
};

// A coefficient as the packed layout stores it.
struct XStoredPair
{
    double re;
    double im;
};

// The pair stored for (u, v): im is 0 where only a real part is stored; the conjugate flag is not applied.
inline XStoredPair ReadStoredPair(const XFFT::XFrequencyHermitian<2>& h, int u, int v)
{
    const XFFT::PackedSlot slot = h.Slot(u, v);
    const XStoredPair pair = {h.data[slot.realIndex],
                              slot.imagOffset != 0 ? h.data[slot.realIndex + slot.imagOffset] : 0.0};
    return pair;
}

// Fails an assertion unless the read spectrum has a slot for every frequency of the written one.
void CheckCoversPlane(const XFFT::XFrequencyHermitian<2>& read, const XFFT::XFrequencyHermitian<2>& written);

// Writes value(u, v) (an XStoredPair) into the destination's slot of (u, v): the real part, and the imaginary part
// where there is a slot for it, negated where the slot holds the conjugate.
template <class Value>
struct XHermitianWriter : XPointByPoint<XHermitianWriter<Value>>
{
    XHermitianWriter(XFFT::XFrequencyHermitian<2> destination, Value value) : destination(destination), value(value) {}
    void Visit(int u, int v)
    {
        const XFFT::PackedSlot slot = destination.Slot(u, v);
        const XStoredPair pair = value(u, v);
        destination.data[slot.realIndex] = static_cast<float>(pair.re);
        if (slot.imagOffset != 0)
            destination.data[slot.realIndex + slot.imagOffset] =
                static_cast<float>(slot.conjugate ? -pair.im : pair.im);
    }
    XFFT::XFrequencyHermitian<2> destination;
    Value value;
};

// Runs the writer over the destination's whole plane.
template <class Value>
void WriteWholePlane(XFFT::XFrequencyHermitian<2> destination, Value value)
{
    XHermitianWriter<Value> writer(destination, value);
    XFFT::SweepFrequencyPlane(destination, writer, XFFT::WholeFrequencyPlane(destination));
}

#endif
