#ifndef XFREQUENCYHERMITIANPROCESSINGFUNCTIONS_H
#define XFREQUENCYHERMITIANPROCESSINGFUNCTIONS_H

#include "XFrequencyHermetian.h"

// Products of packed half spectra with a real transfer function. With equal sizes the product is taken float by
// float over the packed arrays, which multiplies each complex coefficient by the transfer function only when the
// function holds its value in both slots of each coefficient (WIntelFourierPackingRoutines::Convert,
// RealPartToBothSlots). With different sizes every stored coefficient of the written spectrum is multiplied by
// the real part of the transfer function at the same frequency; both read spectra must then be at least as
// large as the written one in each direction (an assertion otherwise).
class XFrequencyHermitianProcessingFunctions
{
public:
    typedef XFFT::XFrequencyHermitian<2> View;

    // c = a x b (b the transfer function); a, b, c distinct.
    static void Multiply(View a, View b, View c);
};

// s = s x t (t the transfer function).
void XFrequencyHermitianMultiply(XFFT::XFrequencyHermitian<2> t, XFFT::XFrequencyHermitian<2> s);

#endif
