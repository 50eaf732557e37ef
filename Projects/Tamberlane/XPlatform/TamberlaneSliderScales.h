#ifndef TAMBERLANESLIDERSCALES_H
#define TAMBERLANESLIDERSCALES_H

// The noise-reduction dialog's trackbars (positions 0 ... 1000) set the two strengths on the
// logarithmic slider scales of base 3, so that the weak strengths get most of the travel:
// strength = (3^(p / 1000) - 1) / 2 x M, with M = 0.2 for the luminance noise and 1.0 for the
// colour noise; position 500 gives 0.366 M. The number box beside each trackbar shows the position's tenth
// (0 to 100, XPSSliderPositionTenth.h), a place on the scale rather than the strength.

float SliderPositionToLuminance(int position);
float SliderPositionToColour(int position);
// Truncated toward zero; a strength outside 0 ... M (an edited registry) takes the nearer end.
int LuminanceToSliderPosition(float strength);
int ColourToSliderPosition(float strength);

#endif
