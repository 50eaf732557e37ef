/*
 * Builds matched forward and inverse FFTW plans over the caller's buffers, which the plans keep
 * using.
 */
#include "IppFftwPlans.h"

FftwPlanPair PlanRealTransforms(int width, int height, unsigned flags, float* real, fftwf_complex* halfSpectrum)
{
    // FFTW takes the slowest-varying dimension first, so height comes before width for a row-major
    // image.
    const FftwPlanPair plans = {fftwf_plan_dft_r2c_2d(height, width, real, halfSpectrum, flags),
                                fftwf_plan_dft_c2r_2d(height, width, halfSpectrum, real, flags)};
    return plans;
}

FftwPlanPair PlanComplexTransforms(int width, int height, unsigned flags, fftwf_complex* input, fftwf_complex* output)
{
    // Both plans map input to output, and FFTW leaves the backward transform unnormalised.
    const FftwPlanPair plans = {fftwf_plan_dft_2d(height, width, input, output, FFTW_FORWARD, flags),
                                fftwf_plan_dft_2d(height, width, input, output, FFTW_BACKWARD, flags)};
    return plans;
}
