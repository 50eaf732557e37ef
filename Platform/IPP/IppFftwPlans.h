#ifndef IPPFFTWPLANS_H
#define IPPFFTWPLANS_H

// The FFTW plans of the two-dimensional transforms, made in one place both at run time and by the program that
// generates the wisdom embedded in the filters, so that the wisdom describes exactly the problems the transforms
// plan: the same sizes, directions, placement and array alignment.

#include <fftw3.h>

struct FftwPlanPair
{
    fftwf_plan forward;
    fftwf_plan inverse;
};

// Real: r2c from width x height floats into the half spectrum (height x (width / 2 + 1) complex values) and
// c2r back, both out of place.
FftwPlanPair PlanRealTransforms(int width, int height, unsigned flags, float* real, fftwf_complex* halfSpectrum);

// Complex: forward and backward between two distinct arrays of width x height complex values.
FftwPlanPair PlanComplexTransforms(int width, int height, unsigned flags, fftwf_complex* input, fftwf_complex* output);

// The embedded wisdom is planned this thoroughly, for the real transforms of the filters' tile sizes: squares
// of 2^7 to 2^10.
const unsigned kWisdomPlanningFlags = FFTW_PATIENT;
const int kWisdomMinOrder = 7;
const int kWisdomMaxOrder = 10;

#endif
