#ifndef XVALUEHOLDINGBOX_H
#define XVALUEHOLDINGBOX_H

#include <boost/shared_ptr.hpp>

#include "XSingleThreadedMutexedObject.h"
#include "XValueHolder.h"

// A value holder that keeps its value in a cell of its own. Changing the value
// through a pointer from GetValue is not a change of the holder and sends
// nothing; SetValue always announces a change.
template <typename T>
class XValueHoldingBox : public XValueHolder<T>
{
public:
    explicit XValueHoldingBox(const boost::shared_ptr<T>& initial)
        : cell(boost::shared_ptr<boost::shared_ptr<T>>(new boost::shared_ptr<T>()))
    {
        SetValue(initial);
    }

    boost::shared_ptr<T> GetValue() const override { return *Cell(&cell); }

    // Stores the pointer and announces the change, also when it is the same
    // pointer as before.
    void SetValue(const boost::shared_ptr<T>& value)
    {
        *Cell(&cell) = value;
        this->NotifyChanged();
    }

private:
    typedef typename XSingleThreadedMutexedObject<boost::shared_ptr<T>>::XAccessor Cell;

    XSingleThreadedMutexedObject<boost::shared_ptr<T>> cell;
};

#endif
