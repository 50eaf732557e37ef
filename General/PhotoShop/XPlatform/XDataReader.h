#ifndef XDATAREADER_H
#define XDATAREADER_H

#include <cstdint>

#include "XSharedLockableMemory.h"

// A source of bytes that hands out copies of byte ranges.
class XDataReader
{
public:
    virtual ~XDataReader();

    // A copy of `count` bytes starting `offset` bytes into the source.
    virtual XSharedLockableMemory Read(std::uint32_t offset, std::uint32_t count) = 0;

    // The number of bytes in the source: every range a reader asks for lies within it.
    virtual std::uint32_t GetSize() const = 0;
};

#endif
