#ifndef XSINGLETHREADEDMUTEXEDOBJECT_H
#define XSINGLETHREADEDMUTEXEDOBJECT_H

#include <boost/shared_ptr.hpp>

#include "XAssert.h"

// A cell that holds one shared object and is reached through a short-lived
// accessor. Everything runs on the host's one thread, so the accessor takes no
// lock; it only checks that the cell and its object exist.
template <typename T>
class XSingleThreadedMutexedObject
{
public:
    explicit XSingleThreadedMutexedObject(const boost::shared_ptr<T>& object) : object(object) {}

    class XAccessor
    {
    public:
        // A null cell fails an assertion.
        explicit XAccessor(const XSingleThreadedMutexedObject* cell) : cell(cell) { XASSERT(cell != 0); }

        // An empty cell fails boost's null check.
        T& operator*() const { return *cell->object; }

        T* operator->() const { return &**this; }

    private:
        const XSingleThreadedMutexedObject* cell;
    };

private:
    boost::shared_ptr<T> object;
};

#endif
