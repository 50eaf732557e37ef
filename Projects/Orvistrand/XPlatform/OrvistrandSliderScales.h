#ifndef ORVISTRANDSLIDERSCALES_H
#define ORVISTRANDSLIDERSCALES_H

// How the shadow-repair dialog's trackbars (positions 0 ... 1000) map onto the settings and what
// their number boxes show. Products are formed in double precision, results stored as float, and
// every float-to-position step truncates toward zero (a saved amount of 0.29, the float
// 0.28999999, opens at 289, not 290).

// Radius in steps of a tenth of a pixel: position × 0.1.
float RadiusFromSliderPosition(int position);
// trunc(radius × 10).
int SliderPositionFromRadius(float radius);
// The whole pixels of the radius, shown when the dialog opens and after an arrow click.
int RadiusShown(float radius);
// While the trackbar moves the box shows the position's tenth (integer division).
int RadiusShownForSliderPosition(int position);

// Amount as the fraction position / range of the trackbar's range.
float AmountFromSliderPosition(int position, int range);
// trunc(range × amount).
int SliderPositionFromAmount(float amount, int range);
// trunc(amount × 100): the amount in whole percent.
int AmountPercentShown(float amount);

#endif
