#ifndef XLOCKABLEMEMORYDECORATOR_H
#define XLOCKABLEMEMORYDECORATOR_H

#include "XLockableMemory.h"

// A lockable memory that forwards to another one.
class XLockableMemoryDecorator : public XLockableMemory
{
public:
    std::uint32_t Size() const override;
    void* Lock() override;
    void Unlock() override;

    virtual XLockableMemory& GetDecorated() const = 0;
};

#endif
