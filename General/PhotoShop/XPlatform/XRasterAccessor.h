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

// Calls op(element of each view...) for `count` elements of each view, reached by
// index from its run: a pointer to adjacent elements, or a walk.
template <class Op, class... Run>
inline void ForEachInRun(Op& op, int count, Run... runs)
{
    for (int i = 0; i < count; ++i)
        op(runs[i]...);
}

// The intersection of the views' x, y boxes: {x0, y0, x1, y1}.
template <int N, class... T>
void OverlapOf(int overlap[4], const XRasterAccessor<N, T>&... views)
{
    overlap[0] = std::max({views.low[0]...});
    overlap[1] = std::max({views.low[1]...});
    overlap[2] = std::min({views.high[0]...});
    overlap[3] = std::min({views.high[1]...});
}

// Calls op(x, y, element of each view...) for every position of the intersection
// of the views' boxes, row by row with x fastest. An empty intersection does nothing.
template <class Op, class... T>
void ForEachOverlappingPosition(Op op, const XRasterAccessor<2, T>&... views)
{
    int overlap[4];
    OverlapOf(overlap, views...);
    if (overlap[0] >= overlap[2])
        return;
    for (int y = overlap[1]; y < overlap[3]; ++y)
        ForEachPositionInRow(op, overlap[0], overlap[2], y, XRasterWalk<T>{&views.At(overlap[0], y), views.step[0]}...);
}

// Calls op(element of each view...) over the intersection of the views' boxes.
template <class Op, class... T>
void ForEachOverlappingElement(Op op, const XRasterAccessor<2, T>&... views)
{
    ForEachOverlappingPosition([&op](int, int, T&... elements) { op(elements...); }, views...);
}

// The same for 3-D views, over the intersection of the boxes: row by row, x, then
// the planes of each pixel (every element is visited once, and no element's
// result depends on another's). Where every view holds the planes of a pixel
// side by side and its pixels one after another, a row is one run of elements.
template <class Op, class... T>
void ForEachOverlappingElement(Op op, const XRasterAccessor<3, T>&... views)
{
    const int z0 = std::max({views.low[2]...});
    const int z1 = std::min({views.high[2]...});
    if (z0 >= z1)
        return;
    const int planes = z1 - z0;
    if (((views.step[2] == 1 && views.step[0] == planes) && ...))
    {
        int overlap[4];
        OverlapOf(overlap, views...);
        if (overlap[0] >= overlap[2])
            return;
        for (int y = overlap[1]; y < overlap[3]; ++y)
            ForEachInRun(op, (overlap[2] - overlap[0]) * planes, &views.At(overlap[0], y, z0)...);
        return;
    }
    ForEachOverlappingPosition(
        [&](int, int, T&... firstPlanes) {
            ForEachInRun(op, planes, XRasterWalk<T>{&firstPlanes, views.step[2]}...);
        },
        views.Plane(z0)...);
}

#endif
