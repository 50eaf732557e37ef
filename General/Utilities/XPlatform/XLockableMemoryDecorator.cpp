/*
 * Forwards size, locking and unlocking unchanged to the memory that GetDecorated returns.
 */
#include "XLockableMemoryDecorator.h"

std::uint32_t XLockableMemoryDecorator::Size() const
{
    return GetDecorated().Size();
}

void* XLockableMemoryDecorator::Lock()
{
    return GetDecorated().Lock();
}

void XLockableMemoryDecorator::Unlock()
{
    GetDecorated().Unlock();
}
