#ifndef ORVISTRANDSLIDERSCALES_H
#define ORVISTRANDSLIDERSCALES_H

// How the shadow-repair dialog's Radius trackbar (positions 0 ... 1000) maps onto the radius, in
// steps of a tenth of a pixel, and what its number box shows. The product is formed in double
// precision and stored as float; the way back truncates toward zero. (The Amount trackbar's
// fraction is the amount itself: see XLogarithmicSliderMapping.h for the fraction, position and
// percentage rules.)

// position × 0.1.
float RadiusFromSliderPosition(int position);
// trunc(radius × 10).
int SliderPositionFromRadius(float radius);
// The whole pixels of the radius, shown when the dialog opens and after an arrow click (while
// the trackbar moves the box shows its position's tenth).
int RadiusShown(float radius);

#endif
