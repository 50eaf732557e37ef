/*
 * Locks at construction. Release unlocks and nulls the pointer, and the destructor also calls it,
 * so an early Release is never repeated.
 */
#include "XMemoryLock.h"

XMemoryLock::XMemoryLock(XLockableMemory* memory) : memory(memory), data(memory->Lock())
{
}

XMemoryLock::~XMemoryLock()
{
    Release();
}

void XMemoryLock::Release()
{
    if (!memory)
        return;
    memory->Unlock();
    memory = 0;
    data = 0;
}

void* XMemoryLock::GetData() const
{
    return data;
}
