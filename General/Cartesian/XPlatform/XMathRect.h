#ifndef XMATHRECT_H
#define XMATHRECT_H

#include "XAssert.h"
#include "XMathVector.h"

// Integer boxes with an inclusive lower and an exclusive upper corner:
// XMathRectInt<2,int> (XMathRect) is {x0, y0, x1, y1}, XMathRectInt<3,int> is
// {x0, y0, z0, x1, y1, z1}. They are plain aggregates (XMathRect r = {0, 0, 10,
// 10}); a box whose upper coordinate lies below its lower one on some axis is
// inverted, one whose upper coordinate does not exceed its lower one is empty.
template <int N, typename T>
struct XMathRectInt;

// The rules every box follows, written once over the per-axis coordinates.
template <class Box, int N, typename T>
struct XMathRectRules
{
    // The box between two corners; fails an assertion unless low <= high on
    // every axis.
    static Box FromCorners(const XMathVector<N, T>& low, const XMathVector<N, T>& high)
    {
        Box box = {};
        for (int axis = 0; axis < N; ++axis)
        {
            XASSERT(low[axis] <= high[axis]);
            box.Low(axis) = low[axis];
            box.High(axis) = high[axis];
        }
        return box;
    }

    static XMathVector<N, T> LowCorner(const Box& box)
    {
        XMathVector<N, T> corner = {};
        for (int axis = 0; axis < N; ++axis)
            corner[axis] = box.Low(axis);
        return corner;
    }

    static XMathVector<N, T> HighCorner(const Box& box)
    {
        XMathVector<N, T> corner = {};
        for (int axis = 0; axis < N; ++axis)
            corner[axis] = box.High(axis);
        return corner;
    }

    static bool IsEmpty(const Box& box)
    {
        for (int axis = 0; axis < N; ++axis)
            if (box.High(axis) <= box.Low(axis))
                return true;
        return false;
    }

    static bool IsInverted(const Box& box)
    {
        for (int axis = 0; axis < N; ++axis)
            if (box.High(axis) < box.Low(axis))
                return true;
        return false;
    }

    static bool Equal(const Box& left, const Box& right)
    {
        for (int axis = 0; axis < N; ++axis)
            if (left.Low(axis) != right.Low(axis) || left.High(axis) != right.High(axis))
                return false;
        return true;
    }
};

template <typename T>
struct XMathRectInt<2, T>
{
    typedef XMathRectRules<XMathRectInt, 2, T> Rules;

    T x0, y0, x1, y1;

    static XMathRectInt FromCorners(const XMathVector<2, T>& low, const XMathVector<2, T>& high)
    {
        return Rules::FromCorners(low, high);
    }

    T& Low(int axis) { return axis == 0 ? x0 : y0; }
    T Low(int axis) const { return axis == 0 ? x0 : y0; }
    T& High(int axis) { return axis == 0 ? x1 : y1; }
    T High(int axis) const { return axis == 0 ? x1 : y1; }

    XMathVector<2, T> LowCorner() const { return Rules::LowCorner(*this); }
    XMathVector<2, T> HighCorner() const { return Rules::HighCorner(*this); }

    T Width() const { return x1 - x0; }
    T Height() const { return y1 - y0; }

    bool IsEmpty() const { return Rules::IsEmpty(*this); }
    bool IsInverted() const { return Rules::IsInverted(*this); }
};

template <typename T>
struct XMathRectInt<3, T>
{
    typedef XMathRectRules<XMathRectInt, 3, T> Rules;

    T x0, y0, z0, x1, y1, z1;

    static XMathRectInt FromCorners(const XMathVector<3, T>& low, const XMathVector<3, T>& high)
    {
        return Rules::FromCorners(low, high);
    }

    T& Low(int axis) { return axis == 0 ? x0 : axis == 1 ? y0 : z0; }
    T Low(int axis) const { return axis == 0 ? x0 : axis == 1 ? y0 : z0; }
    T& High(int axis) { return axis == 0 ? x1 : axis == 1 ? y1 : z1; }
    T High(int axis) const { return axis == 0 ? x1 : axis == 1 ? y1 : z1; }

    XMathVector<3, T> LowCorner() const { return Rules::LowCorner(*this); }
    XMathVector<3, T> HighCorner() const { return Rules::HighCorner(*this); }

    bool IsEmpty() const { return Rules::IsEmpty(*this); }
    bool IsInverted() const { return Rules::IsInverted(*this); }
};

template <int N, typename T>
bool operator==(const XMathRectInt<N, T>& left, const XMathRectInt<N, T>& right)
{
    return XMathRectInt<N, T>::Rules::Equal(left, right);
}

template <int N, typename T>
bool operator!=(const XMathRectInt<N, T>& left, const XMathRectInt<N, T>& right)
{
    return !(left == right);
}

typedef XMathRectInt<2, int> XMathRect;

// The rectangle of the given size centred on r: its lower corner is
// (low + high - size) / 2 per axis, the division truncating toward zero (so
// an odd margin leans toward the lower side for positive sums and toward the
// upper side for negative ones). The size must enclose r: a size smaller than
// r's width or height fails an assertion.
inline XMathRect CentredSubRect(const XMathRect& r, const XMathVector<2, int>& size)
{
    XMathRect centred;
    for (int axis = 0; axis < 2; ++axis)
    {
        XASSERT(size[axis] >= r.High(axis) - r.Low(axis));
        centred.Low(axis) = (r.Low(axis) + r.High(axis) - size[axis]) / 2;
        centred.High(axis) = centred.Low(axis) + size[axis];
    }
    return centred;
}

#endif
