#ifndef XMATHVECTOR_H
#define XMATHVECTOR_H

#include <cstddef>

// A small fixed-size vector: a point or size of N coordinates, or a colour
// sample of N components (XMathVector<3,float> is R, G, B). It is a plain
// aggregate of exactly N elements, so rasters of vectors are arrays of
// components: XMathVector<3,float> v = {r, g, b}; value-initialise ({}) for
// zeros.
template <int N, typename T>
struct XMathVector
{
    T elements[N];

    T& operator[](int index) { return elements[index]; }

    const T& operator[](int index) const { return elements[index]; }

    XMathVector& operator+=(const XMathVector& other)
    {
        for (int i = 0; i < N; ++i)
            elements[i] += other.elements[i];
        return *this;
    }

    XMathVector& operator-=(const XMathVector& other)
    {
        for (int i = 0; i < N; ++i)
            elements[i] -= other.elements[i];
        return *this;
    }

    XMathVector& operator*=(T factor)
    {
        for (int i = 0; i < N; ++i)
            elements[i] *= factor;
        return *this;
    }
};

template <int N, typename T>
XMathVector<N, T> operator+(XMathVector<N, T> left, const XMathVector<N, T>& right)
{
    return left += right;
}

template <int N, typename T>
XMathVector<N, T> operator-(XMathVector<N, T> left, const XMathVector<N, T>& right)
{
    return left -= right;
}

template <int N, typename T>
XMathVector<N, T> operator*(XMathVector<N, T> vector, T factor)
{
    return vector *= factor;
}

template <int N, typename T>
XMathVector<N, T> operator*(T factor, XMathVector<N, T> vector)
{
    return vector *= factor;
}

template <int N, typename T>
bool operator==(const XMathVector<N, T>& left, const XMathVector<N, T>& right)
{
    for (int i = 0; i < N; ++i)
        if (!(left[i] == right[i]))
            return false;
    return true;
}

template <int N, typename T>
bool operator!=(const XMathVector<N, T>& left, const XMathVector<N, T>& right)
{
    return !(left == right);
}

#endif
