#ifndef IPPIFFTSPECHOLDER_H
#define IPPIFFTSPECHOLDER_H

#include "PellucinIpp.h"
#include "WIntelException.h"

#include <boost/noncopyable.hpp>

// One two-dimensional FFT specification of the primitives, created by the constructor and freed by the
// destructor. Every status goes through CheckIntelStatus, except the release's: a destructor must not throw, and
// freeing a specification this object created cannot fail.
template <class Spec, IppStatus (*initAlloc)(Spec**, int, int, int, IppHintAlgorithm),
          IppStatus (*getBufSize)(const Spec*, int*), IppStatus (*freeSpec)(Spec*)>
class IppiFFTSpecHolder : private boost::noncopyable
{
public:
    typedef Spec SpecType;

    IppiFFTSpecHolder(int orderX, int orderY, int flag, IppHintAlgorithm hint) : spec(0)
    {
        CheckIntelStatus(initAlloc(&spec, orderX, orderY, flag, hint));
    }
    ~IppiFFTSpecHolder() { freeSpec(spec); }

    // The work-buffer size of one transform, in bytes.
    int GetBufferSize() const
    {
        int bytes = 0;
        CheckIntelStatus(getBufSize(spec, &bytes));
        return bytes;
    }

    const Spec* Get() const { return spec; }

private:
    Spec* spec;
};

// A real transform's specification (packed half spectrum).
typedef IppiFFTSpecHolder<IppiFFTSpec_R_32f, ippiFFTInitAlloc_R_32f, ippiFFTGetBufSize_R_32f, ippiFFTFree_R_32f>
    IppiFFTSpecInit;

// A complex transform's specification.
typedef IppiFFTSpecHolder<IppiFFTSpec_C_32fc, ippiFFTInitAlloc_C_32fc, ippiFFTGetBufSize_C_32fc, ippiFFTFree_C_32fc>
    IppiFFTComplexSpec;

#endif
