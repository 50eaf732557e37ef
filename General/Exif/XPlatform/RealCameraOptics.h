#ifndef REALCAMERAOPTICS_H
#define REALCAMERAOPTICS_H

// The optics real cameras have. An f-number or a pixel size outside these ranges (broken
// firmware, an editor that rewrote the EXIF data, a mistyped camera file) describes no lens
// and no sensor, and the defocus model built from it would be meaningless or too large for
// any tile: such a value counts as unknown.
//
// f-number: 0.5 to 128. No lens in air is faster than f/0.5 (a numerical aperture of 1);
// the fastest photographic lenses made are about f/0.7. Large-format lenses stop down to
// f/64, a few to f/128.
bool IsRealFNumber(float fNumber);

// Pixel size (metres): 0.5 to 30 micrometres. The smallest photosites made, in phone
// sensors, are 0.56 micrometres; the largest, in early digital backs and in the sensors of
// astronomical cameras, about 24.
bool IsRealPixelSize(float metres);

#endif
