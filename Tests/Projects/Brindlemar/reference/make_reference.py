#!/usr/bin/python3
"""Writes the test pictures of the focus-repair filter and the results it must give, computed with numpy
from the filter's definition (optics.py holds the arithmetic it shares with the blur-synthesis filter).

The filter rectangle is cut into core x core tiles anchored at its corner; each tile is computed from the
S x S square centred on it (S and the core from the model's blur extent), the image mirrored where the
square leaves it. The square's grey plane or luminance Y is deconvolved with 32 Richardson-Lucy iterations;
the result W replaces Y where the original has edges: the Sobel gradient magnitude of Y (the square grown by
10 pixels), averaged over 3 x 3, is thresholded at t^2 (1 where it is at least t^2) and averaged over 5 x 5,
giving the mask M; W' = M W + (1 - M) Y is written back into the tile (grey: trunc(S v); RGB: the change of
luminance added to each channel within its headroom).

Files (PNG; 16-bit pictures hold the host's 0..32768 samples mapped to 0..65535):
  input_<mode>.png                      the test picture, modes grey8, grey16, rgb8, rgb16
  expected_<mode>_disc.png              amount 3.25, threshold 0 (the defaults), no EXIF: the disc model
  expected_<mode>_disc_t025.png         threshold 0.25, for rgb8 and grey16
  expected_grey8_disc_t075.png          threshold 0.75: the gradient is compared with 0.5625
  expected_<mode>_exif.png              the Stokseth model of EXIF_BLOCK, for grey8 and rgb16
  expected_rgb8_photo.png               the Stokseth model of the photograph's EXIF (PHOTO_*)
  expected_rgb8_rect.png                the defaults over FILTER_RECT only
  expected_rgb8_disc_t025_preview50.png the dialog's result pane at 50 % (level -1, the whole reduced
                                        picture) with threshold 0.25: the disc of half the amount
  exif_f28_3000dpi.tif                  EXIF_BLOCK: f/2.8, 3000 pixels per inch on the sensor

Run it from any folder with Debian's numpy and scipy: /usr/bin/python3 make_reference.py
"""
import math
import os

import numpy as np

import optics
from optics import D, F

AMOUNT = 3.25
FILTER_RECT = (37, 29, 251, 190)        # x0, y0, x1, y1 (exclusive)
EXIF_F_NUMBER, EXIF_RESOLUTION, EXIF_UNIT = (28, 10), (3000, 1), 2
# The EXIF data of kphotoalbum's demonstration photograph skagen.jpg (a Canon EOS 20D): f/10,
# FocalPlaneXResolution 11822545/4096 pixels per inch.
PHOTO_F_NUMBER, PHOTO_RESOLUTION, PHOTO_UNIT = (10, 1), (11822545, 4096), 2
EDGE_MARGIN = 10


def box_mean(a, n):
    """The mean of n x n neighbourhoods, over the samples whose neighbourhood lies inside a."""
    h = n // 2
    c = np.cumsum(np.cumsum(np.pad(a, ((1, 0), (1, 0))), axis=0), axis=1)
    total = c[n:, n:] - c[:-n, n:] - c[n:, :-n] + c[:-n, :-n]
    assert total.shape == (a.shape[0] - 2 * h, a.shape[1] - 2 * h)
    return total / (n * n)


def sobel_magnitude(f):
    """sqrt(gx^2 + gy^2) of the unnormalised Sobel kernels, one pixel less on every side."""
    gx = (f[:-2, 2:] + 2 * f[1:-1, 2:] + f[2:, 2:]) - (f[:-2, :-2] + 2 * f[1:-1, :-2] + f[2:, :-2])
    gy = (f[2:, :-2] + 2 * f[2:, 1:-1] + f[2:, 2:]) - (f[:-2, :-2] + 2 * f[:-2, 1:-1] + f[:-2, 2:])
    return np.sqrt(gx * gx + gy * gy)


def edge_mask(image, square, bytes_per_sample, threshold, pixels_over=optics.pixels_over):
    """M over the square: 1 where the 3 x 3 mean gradient reaches t^2, softened by a 5 x 5 mean. The
    original's pixels come from pixels_over (image, rect)."""
    grow = EDGE_MARGIN + 1
    x0, y0, x1, y1 = square
    luminance = optics.luminance_to_unit(pixels_over(image, (x0 - grow, y0 - grow, x1 + grow, y1 + grow)),
                                         bytes_per_sample)
    gradient = box_mean(sobel_magnitude(luminance), 3)
    squared = D(F(D(F(threshold)) * D(F(threshold))))
    hard = np.where(gradient < squared, 0.0, 1.0)
    soft = box_mean(hard, 5)
    inner = EDGE_MARGIN - 1 - 2
    return soft[inner:soft.shape[0] - inner, inner:soft.shape[1] - inner]


def focus_repair(image, bytes_per_sample, model, threshold=0.0, rect=None):
    size, core = optics.tile_size(model.extent)
    otf = optics.normalised_otf(model, size)
    result = image.copy()
    for tile in optics.output_tiles(rect or (0, 0, image.shape[1], image.shape[0]), core):
        square = optics.centred_square(tile, size)
        original = optics.luminance_to_unit(optics.pixels_over(image, square), bytes_per_sample)
        deblurred = optics.richardson_lucy(original, otf).astype(F).astype(D)
        mask = edge_mask(image, square, bytes_per_sample, threshold)
        blended = mask * deblurred + (1.0 - mask) * original
        tx0, ty0, tx1, ty1 = tile
        inside = blended[ty0 - square[1]:ty1 - square[1], tx0 - square[0]:tx1 - square[0]]
        result[ty0:ty1, tx0:tx1] = optics.write_luminance(image[ty0:ty1, tx0:tx1], inside, bytes_per_sample)
    return result


def reduced(image, level):
    """The image at a level below 0 as the host serves it: the box average of each whole 2^-level square,
    rounded to the nearest integer, halves up."""
    d = 2 ** -level
    height, width = image.shape[0] // d, image.shape[1] // d
    blocks = image[:height * d, :width * d].reshape(height, d, width, d, image.shape[2])
    return (blocks.sum(axis=(1, 3)) + d * d // 2) // (d * d)


def point_sampled(level):
    """pixels_over at a level below 0 by point sampling: the full-resolution pixels (u d, v d), mirrored about
    the full-resolution image's edges."""
    d = 2 ** -level

    def pixels_over(image, rect):
        x0, y0, x1, y1 = rect
        return optics.pixels_over(image, (x0 * d, y0 * d, x1 * d, y1 * d))[::d, ::d]
    return pixels_over


def zoomed_out_preview(image, bytes_per_sample, model_at_level, threshold, level):
    """The dialog's result pane at a level below 0 over the whole image (smaller than the pane): one 256 x 256
    FFT square centred on the reduced image, processed at that level. The deconvolved plane comes from the
    host's reduced image, mirrored about its edges; the edge mask and the original that the blend keeps come
    from point samples of the full-resolution image; the result starts from the reduced image."""
    size = 256
    small = reduced(image, level)
    region = (0, 0, small.shape[1], small.shape[0])
    context = int(math.trunc(1.5 * model_at_level.extent)) // 2
    assert max(region[2], region[3]) + 2 * context <= size, "processed one level coarser still"
    square = optics.centred_square(region, size)
    deblurred = optics.richardson_lucy(optics.luminance_to_unit(optics.pixels_over(small, square), bytes_per_sample),
                                       optics.normalised_otf(model_at_level, size)).astype(F).astype(D)
    sampled = point_sampled(level)
    mask = edge_mask(image, square, bytes_per_sample, threshold, sampled)
    original = optics.luminance_to_unit(sampled(image, square), bytes_per_sample)
    blended = mask * deblurred + (1.0 - mask) * original
    inside = blended[-square[1]:region[3] - square[1], -square[0]:region[2] - square[0]]
    return optics.write_luminance(small, inside, bytes_per_sample)


def stokseth_of(f_number, resolution, unit):
    return optics.Stokseth(AMOUNT, optics.f_number_of(f_number), optics.pixel_size_from_resolution(resolution, unit))


def main():
    def path(name):
        return os.path.join(optics.HERE, name)

    pictures = {}
    for mode, (_, depth) in optics.MODES.items():
        pictures[mode] = optics.picture(mode)
        optics.write_png(path("input_%s.png" % mode), pictures[mode], depth)

    def expect(name, mode, model, **options):
        depth = optics.MODES[mode][1]
        optics.write_png(path("expected_%s_%s.png" % (mode, name)), focus_repair(pictures[mode], depth, model, **options),
                         depth)

    disc = optics.Disc(AMOUNT)
    for mode in optics.MODES:
        expect("disc", mode, disc)
    for mode in ("rgb8", "grey16"):
        expect("disc_t025", mode, disc, threshold=0.25)
    expect("disc_t075", "grey8", disc, threshold=0.75)
    with open(path("exif_f28_3000dpi.tif"), "wb") as f:
        f.write(optics.exif_block(EXIF_F_NUMBER, EXIF_RESOLUTION, EXIF_UNIT))
    for mode in ("grey8", "rgb16"):
        expect("exif", mode, stokseth_of(EXIF_F_NUMBER, EXIF_RESOLUTION, EXIF_UNIT))
    expect("photo", "rgb8", stokseth_of(PHOTO_F_NUMBER, PHOTO_RESOLUTION, PHOTO_UNIT))
    expect("rect", "rgb8", disc, rect=FILTER_RECT)
    optics.write_png(path("expected_rgb8_disc_t025_preview50.png"),
                     zoomed_out_preview(pictures["rgb8"], 1, optics.Disc(AMOUNT / 2), 0.25, -1), 1)


if __name__ == "__main__":
    main()
