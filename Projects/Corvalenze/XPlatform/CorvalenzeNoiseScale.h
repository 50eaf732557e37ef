#ifndef CORVALENZENOISESCALE_H
#define CORVALENZENOISESCALE_H

// The blur-synthesis dialog's Noise trackbar is linear, unlike its logarithmic Blur: the fraction t
// of the trackbar's travel sets the noise strength t / 9, so the trackbar covers 0 ... 1/9, and the
// number box shows the strength times 90 (0.0 ... 10.0).

// t / 9, stored as float.
float NoiseFromSliderFraction(float fraction);
// trunc(range × (noise × 9)), the product noise × 9 rounded to float first: the default 0.0204
// opens at 183.
int SliderPositionFromNoise(float noise, int range);
// noise × 9 × 10.
float NoiseShown(float noise);

#endif
