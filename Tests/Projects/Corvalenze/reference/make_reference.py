#!/usr/bin/python3
"""Writes the expected results of the blur-synthesis filter without noise, computed with numpy from the
filter's definition; the pictures and the arithmetic shared with the focus-repair filter come from
../../Brindlemar/reference (input_<mode>.png, exif_f28_3000dpi.tif and optics.py).

The filter rectangle is cut into core x core tiles anchored at its corner; each tile is computed from the
S x S square centred on it, the image mirrored where the square leaves it. Every plane of the square is
multiplied in the frequency domain by the model's normalised OTF, and the blurred plane v is written into
the tile as trunc(S v).

Files (PNG; 16-bit pictures hold the host's 0..32768 samples mapped to 0..65535):
  expected_<mode>_disc.png     Blur 3.25, Noise 0, no EXIF: the disc model, modes grey8, grey16, rgb8, rgb16
  expected_rgb8_rect.png       the same over FILTER_RECT only
  expected_grey8_exif.png      the Stokseth model of the EXIF block (f/2.8, 3000 pixels per inch)

Run it from any folder with Debian's numpy and scipy: /usr/bin/python3 make_reference.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "..", "Brindlemar", "reference")
sys.path.insert(0, PICTURES)
import optics  # noqa: E402  pylint: disable=wrong-import-position

AMOUNT = 3.25
FILTER_RECT = (37, 29, 251, 190)        # x0, y0, x1, y1 (exclusive)


def blur_synthesis(image, bytes_per_sample, model, rect=None):
    size, core = optics.tile_size(model.extent)
    otf = optics.normalised_otf(model, size)
    result = image.copy()
    for tile in optics.output_tiles(rect or (0, 0, image.shape[1], image.shape[0]), core):
        square = optics.centred_square(tile, size)
        pixels = optics.pixels_over(image, square)
        tx0, ty0, tx1, ty1 = tile
        for plane in range(image.shape[-1]):
            blurred = optics.convolve(optics.plane_to_unit(pixels[..., plane], bytes_per_sample), otf)
            inside = blurred[ty0 - square[1]:ty1 - square[1], tx0 - square[0]:tx1 - square[0]]
            result[ty0:ty1, tx0:tx1, plane] = optics.write_plane(inside, bytes_per_sample)
    return result


def main():
    def expect(name, mode, model, **options):
        depth = optics.MODES[mode][1]
        optics.write_png(os.path.join(HERE, "expected_%s_%s.png" % (mode, name)),
                         blur_synthesis(optics.picture(mode), depth, model, **options), depth)

    disc = optics.Disc(AMOUNT)
    for mode in optics.MODES:
        expect("disc", mode, disc)
    expect("rect", "rgb8", disc, rect=FILTER_RECT)
    expect("exif", "grey8", optics.Stokseth(AMOUNT, optics.f_number_of((28, 10)),
                                            optics.pixel_size_from_resolution((3000, 1), 2)))


if __name__ == "__main__":
    main()
