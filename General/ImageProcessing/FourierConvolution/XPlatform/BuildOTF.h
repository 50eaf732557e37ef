#ifndef BUILDOTF_H
#define BUILDOTF_H

#include "XFrequencyHermetian.h"

class XOTFParameters;

// Samples the OTF of the parameters' model (Stokseth or disc) into every coefficient of the packed half spectrum
// as (value, 0).
void BuildOTF(XFFT::XFrequencyHermitian<2> descriptor, const XOTFParameters& parameters);

#endif
