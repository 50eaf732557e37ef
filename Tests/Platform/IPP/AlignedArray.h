#ifndef ALIGNEDARRAY_H
#define ALIGNEDARRAY_H

// A test array of T whose first element starts a chosen number of bytes past a 32-byte boundary, so tests can
// hand the transforms both the aligned memory the system uses and memory FFTW did not plan for.

#include <cstddef>
#include <cstdint>
#include <vector>

template <class T>
class AlignedArray
{
public:
    explicit AlignedArray(size_t count, size_t bytesPastBoundary = 0) : storage(count * sizeof(T) + 64), count(count)
    {
        const uintptr_t base = reinterpret_cast<uintptr_t>(storage.data());
        first = reinterpret_cast<T*>((base + 31) / 32 * 32 + bytesPastBoundary);
    }

    T* data() { return first; }
    const T* data() const { return first; }
    size_t size() const { return count; }
    T& operator[](size_t i) { return first[i]; }
    const T& operator[](size_t i) const { return first[i]; }

    void Assign(const std::vector<T>& values)
    {
        for (size_t i = 0; i < count; ++i)
            first[i] = values[i];
    }

    std::vector<T> ToVector() const { return std::vector<T>(first, first + count); }

private:
    std::vector<unsigned char> storage;
    size_t count;
    T* first;
};

#endif
