#ifndef XRASTERACCESSOR_H
#define XRASTERACCESSOR_H

#include <algorithm>
#include <cstddef>

// A strided view of an N-dimensional raster of T, over which every pixel and
// raster loop runs. Axis 0 is x, axis 1 is y and, for N = 3, axis 2 the planes.
// `data` is the address of the element at absolute coordinates (0, 0[, 0]), so
// element (x, y[, z]) lies at data + x * step[0] + y * step[1] [+ z * step[2]]
// and a view can be cut to a smaller box without moving the pointer. Steps are
// counted in elements of T; steps of 0 make a constant view. The box is
// half-open: low[a] <= coordinate < high[a]. The view owns nothing.
template <int N, class T>
struct XRasterAccessor
{
    T* data;
    int step[N];
    int low[N];
    int high[N];

    template <class... Coordinates>
    T& At(Coordinates... coordinates) const
    {
        static_assert(sizeof...(Coordinates) == N, "one coordinate per axis");
        const int position[N] = {coordinates...};
        std::ptrdiff_t offset = 0;
        for (int axis = 0; axis < N; ++axis)
            offset += std::ptrdiff_t(position[axis]) * step[axis];
        return data[offset];
    }

    int Extent(int axis) const { return high[axis] - low[axis]; }

    // The 2-D view of plane z of a 3-D view: same steps and x, y box.
    XRasterAccessor<2, T> Plane(int z) const
    {
        static_assert(N == 3, "planes exist in 3-D views");
        return {data + std::ptrdiff_t(z) * step[2], {step[0], step[1]}, {low[0], low[1]}, {high[0], high[1]}};
    }
};

// One view's elements along a row or a pixel's planes: the first element and the
// step to the next, held by value, so that a store through an element cannot make
// the compiler reload the view.
template <class T>
struct XRasterWalk
{
    T* first;
    std::ptrdiff_t step;

    T& operator[](int index) const { return first[index * step]; }
};

// Calls op(x, y, element of each view...) for x0 <= x < x1 of one row, each view
// walked from its element at x0.
template <class Op, class... T>
inline void ForEachPositionInRow(Op& op, int x0, int x1, int y, XRasterWalk<T>... rows)
{
    for (int x = x0; x < x1; ++x)
        op(x, y, rows[x - x0]...);
}

// Calls op(element of each view...) for the first `planes` planes of one pixel.
template <class Op, class... T>
inline void ForEachPlaneOfPixel(Op& op, int planes, XRasterWalk<T>... pixels)
{
    for (int z = 0; z < planes; ++z)
        op(pixels[z]...);
}

// Calls op(x, y, element of each view...) for every position of the intersection
// of the views' boxes, row by row with x fastest. An empty intersection does nothing.
template <class Op, class... T>
void ForEachOverlappingPosition(Op op, const XRasterAccessor<2, T>&... views)
{
    const int x0 = std::max({views.low[0]...});
    const int y0 = std::max({views.low[1]...});
    const int x1 = std::min({views.high[0]...});
    const int y1 = std::min({views.high[1]...});
    if (x0 >= x1)
        return;
    for (int y = y0; y < y1; ++y)
        ForEachPositionInRow(op, x0, x1, y, XRasterWalk<T>{&views.At(x0, y), views.step[0]}...);
}

// Calls op(element of each view...) over the intersection of the views' boxes.
template <class Op, class... T>
void ForEachOverlappingElement(Op op, const XRasterAccessor<2, T>&... views)
{
    ForEachOverlappingPosition([&op](int, int, T&... elements) { op(elements...); }, views...);
}

// The same for 3-D views, over the intersection of the boxes: row by row, x, then
// the planes of each pixel (every element is visited once, and no element's
// result depends on another's).
template <class Op, class... T>
void ForEachOverlappingElement(Op op, const XRasterAccessor<3, T>&... views)
{
    const int z0 = std::max({views.low[2]...});
    const int z1 = std::min({views.high[2]...});
    if (z0 >= z1)
        return;
    ForEachOverlappingPosition(
        [&](int, int, T&... firstPlanes) {
            ForEachPlaneOfPixel(op, z1 - z0, XRasterWalk<T>{&firstPlanes, views.step[2]}...);
        },
        views.Plane(z0)...);
}

#endif
