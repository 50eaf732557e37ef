"""The arithmetic that the focus-repair and blur-synthesis filters share, written with numpy from their
definitions and independently of the C++ code: samples and floats, the mirrored input, the tiles, the two
defocus models, the normalised OTF, the blur and the Richardson-Lucy deconvolution.

Floats are rounded to single precision where the filters store a float (the input planes, the model's
constants and results); the transforms and the iterations run in double precision, so the filters' own
single-precision transforms differ from these results by their rounding only.
"""
import math
import os
import struct
import sys

import numpy as np
from scipy.special import j1

F = np.float32
D = np.float64
HERE = os.path.dirname(os.path.abspath(__file__))

# The stand-in host's PNG writing (16-bit samples mapped to 0..65535) is the noise-reduction reference's.
sys.path.insert(0, os.path.join(HERE, "..", "..", "Tamberlane", "reference"))
from make_reference import write_png  # noqa: E402  pylint: disable=wrong-import-position

LUMA = (F(0.299148), F(0.586656), F(0.114072))
RL_ITERATIONS = 32


def f32(x):
    """x rounded to single precision, as a double."""
    return D(F(x))


def full_scale(bytes_per_sample):
    return 255 if bytes_per_sample == 1 else 32768


# ---------------------------------------------------------------- samples and floats

def unit_scale(bytes_per_sample):
    return f32(F(1.0) / F(255.0)) if bytes_per_sample == 1 else 2.0 ** -15


def plane_to_unit(samples, bytes_per_sample):
    """One sample plane as floats: b * (float 1/255) or w * 2^-15, rounded once."""
    return (samples.astype(D) * unit_scale(bytes_per_sample)).astype(F).astype(D)


def luminance_in_samples(pixels):
    r, g, b = (pixels[..., k].astype(D) for k in range(3))
    return (D(LUMA[2]) * b + D(LUMA[1]) * g) + D(LUMA[0]) * r


def luminance_to_unit(pixels, bytes_per_sample):
    """The grey plane, or the luminance of RGB pixels, as floats (exact sum, then one rounding)."""
    if pixels.shape[-1] == 1:
        return plane_to_unit(pixels[..., 0], bytes_per_sample)
    return (luminance_in_samples(pixels) * unit_scale(bytes_per_sample)).astype(F).astype(D)


def write_luminance(pixels, value, bytes_per_sample):
    """Grey: trunc(S * clamp(v, 0, 1)). RGB: every channel moves by S * v - Y within the headroom."""
    scale = full_scale(bytes_per_sample)
    value = value.astype(F).astype(D)
    if pixels.shape[-1] == 1:
        grey = np.where(value > 0.0, np.where(value > 1.0, scale, np.trunc(scale * value)), 0)
        return grey[..., None].astype(np.int64)
    old = luminance_in_samples(pixels).astype(F).astype(D)
    change = scale * value - old
    change = np.where(np.abs(change) < 1e-3, 0.0, change)
    change = np.maximum(change, -pixels.min(axis=-1))
    change = np.minimum(change, scale - pixels.max(axis=-1))
    return np.trunc(pixels + change[..., None]).astype(np.int64)


def write_plane(value, bytes_per_sample):
    """trunc(S * v) without a clamp (the blurred planes stay inside 0..1 up to rounding)."""
    return np.trunc(full_scale(bytes_per_sample) * value.astype(F).astype(D)).astype(np.int64)


# ---------------------------------------------------------------- the input and the tiles

def reflect(index, size):
    """Image coordinates of coordinates outside the image: mirrored about the edge pixels."""
    period = 2 * (size - 1)
    q = np.mod(index, period)
    return np.where(q <= size - 1, q, period - q)


def pixels_over(image, rect):
    """The image's pixels over rect = (x0, y0, x1, y1), mirrored where rect leaves the image."""
    x0, y0, x1, y1 = rect
    rows = reflect(np.arange(y0, y1), image.shape[0])
    cols = reflect(np.arange(x0, x1), image.shape[1])
    return image[np.ix_(rows, cols)]


def trunc_div2(n):
    return int(math.trunc(n / 2))


def centred_square(rect, size):
    x0, y0, x1, y1 = rect
    left, top = trunc_div2(x0 + x1 - size), trunc_div2(y0 + y1 - size)
    return (left, top, left + size, top + size)


def tile_size(extent):
    """The FFT tile edge S for a blur extent, and the core S - m of the output tiles."""
    margin = int(math.trunc(D(F(extent)) * 2.75))
    x = int(math.trunc(D(F(margin)) * f32(3.3333333)))
    size = 1 << max(0, (x - 1).bit_length()) if x > 0 else 0
    size = min(max(size, 128), 1024)
    assert size - margin > 0.1 * size
    return size, size - margin


def output_tiles(filter_rect, core):
    """Core x core tiles anchored at the filter rectangle's corner, clipped to it, row by row."""
    x0, y0, x1, y1 = filter_rect
    for ty in range(y0, y1, core):
        for tx in range(x0, x1, core):
            yield (tx, ty, min(tx + core, x1), min(ty + core, y1))


# ---------------------------------------------------------------- the defocus models

class Disc:
    """A uniform disc whose diameter in pixels is the amount."""

    def __init__(self, amount):
        self.radius = F(amount)
        self.blur_amount = D(self.radius)
        self.extent = max(2.0 * D(self.radius), 24.0)
        self.name = "disc %g" % amount

    def otf(self, width, height):
        u, v = frequencies(width, height)
        qx = (u / D(width)).astype(F).astype(D)
        qy = (v / D(height)).astype(F).astype(D)
        rho = np.sqrt((qx * qx).astype(F).astype(D) + (qy * qy).astype(F).astype(D)).astype(F).astype(D)
        a = (rho * f32(3.141592654 * self.blur_amount)).astype(F).astype(D)
        return two_j1_over_x(a)


class Stokseth:
    """A defocused lens of f-number N on pixels of size p metres, at 580 nm; the amount runs as the disc's."""

    def __init__(self, amount, f_number, pixel_size):
        self.radius = F(amount)
        self.f_number = F(f_number)
        self.pixel_size = F(pixel_size)
        p, n = D(self.pixel_size), D(self.f_number)
        scale = f32(((40.0 * 2.0 * p * 1000000.0 * f32(0.4) * 0.5 - 12.0) / n - f32(0.9)) * f32(1.1111111))
        self.blur_amount = f32(D(self.radius) / (40.0 / scale))
        e = self.blur_amount
        extent = ((f32(0.9) * e + f32(0.9)) * n + 12.0) * 2.0 * 2.5 * f32(0.000001) / p
        self.extent = float(int(math.trunc(extent)))
        self.name = "Stokseth %g, f/%g, pixel %.4g m" % (amount, f_number, pixel_size)

    def otf(self, width, height):
        u, v = frequencies(width, height)
        p, n = D(self.pixel_size), D(self.f_number)
        defocus = f32(self.blur_amount * f32(5.8e-7))
        k = f32(defocus * f32(10833078.0))
        assert defocus < 5.0, "the small-defocus form only"
        rho = np.sqrt((u * u).astype(F).astype(D) + (v * v).astype(F).astype(D))
        q = rho / (D(width) * p)
        s = (2.0 * q * n * f32(5.8e-7)).astype(F).astype(D)
        inside = s < 2.0
        s_in = np.where(inside, s, 0.0)
        beta = 2.0 * np.arccos(0.5 * s_in)
        a = k * s_in * (2.0 - np.abs(s_in))
        value = (beta - np.sin(beta)) * f32(0.63661975) * 0.5 * two_j1_over_x(a)
        return np.where(s == 0.0, 1.0, np.where(inside, value, 0.0))


def frequencies(width, height):
    """Integer frequencies u, v of the whole plane in the FFT's natural order."""
    u = np.fft.fftfreq(width, 1.0 / width)
    v = np.fft.fftfreq(height, 1.0 / height)
    return np.meshgrid(u, v)


def two_j1_over_x(a):
    safe = np.where(a == 0.0, 1.0, a)
    return np.where(a == 0.0, 1.0, 2.0 * j1(safe) / safe)


def normalised_otf(model, size):
    """The model's OTF made the spectrum of a non-negative point-spread function that sums to 1."""
    psf = np.real(np.fft.ifft2(model.otf(size, size)))
    psf = np.maximum(psf, 0.0)
    return np.real(np.fft.fft2(psf / psf.sum()))


def convolve(plane, otf):
    return np.real(np.fft.ifft2(np.fft.fft2(plane) * otf))


def richardson_lucy(observed, otf, iterations=RL_ITERATIONS):
    """The multiplicative update written in the logarithmic domain, from the observed image blurred once."""
    estimate = convolve(observed, otf)
    for _ in range(iterations):
        correction = convolve(observed / convolve(estimate, otf) - 1.0, otf)
        estimate = estimate * np.exp(correction)
    return estimate


# ---------------------------------------------------------------- pictures and EXIF blocks

PICTURE_WIDTH, PICTURE_HEIGHT = 300, 220
# mode: (planes, bytes per sample)
MODES = {"grey8": (1, 1), "grey16": (1, 2), "rgb8": (3, 1), "rgb16": (3, 2)}


def picture(mode):
    """The test picture of a mode, the same on every run."""
    planes, bytes_per_sample = MODES[mode]
    return test_picture(PICTURE_WIDTH, PICTURE_HEIGHT, planes, bytes_per_sample, 14 + list(MODES).index(mode))


def test_picture(width, height, planes, bytes_per_sample, seed):
    """Soft shapes with sharp edges and some texture, slightly out of focus, kept away from black and white."""
    rng = np.random.default_rng(seed)
    y, x = np.mgrid[0:height, 0:width].astype(D)
    scene = 0.35 + 0.2 * ((x // 23 + y // 17) % 2) + 0.1 * np.sin(x / 9.0) * np.cos(y / 13.0)
    disc = (x - 0.62 * width) ** 2 + (y - 0.45 * height) ** 2 < (0.18 * height) ** 2
    scene = np.where(disc, 0.8, scene)
    bar = (np.abs(x - 0.25 * width) < 3) & (y > 0.2 * height) & (y < 0.8 * height)
    scene = np.where(bar, 0.12, scene)
    spectrum = np.fft.fft2(scene) * np.exp(-(np.fft.fftfreq(height)[:, None] ** 2 + np.fft.fftfreq(width) ** 2) * 60.0)
    soft = np.real(np.fft.ifft2(spectrum))
    if planes == 1:
        unit = soft[..., None]
    else:
        tint = np.stack([1.0 + 0.15 * np.sin(x / 31.0), np.ones_like(x), 1.0 - 0.2 * np.cos(y / 19.0)], axis=-1)
        unit = soft[..., None] * tint
    unit = np.clip(unit + rng.normal(0.0, 0.004, unit.shape), 0.03, 0.97)
    return np.floor(unit * full_scale(bytes_per_sample) + 0.5).astype(np.int64)


def exif_block(f_number, resolution, unit):
    """A little-endian TIFF block: IFD 0 with the EXIF IFD pointer; the EXIF IFD with FNumber,
    FocalPlaneXResolution (pixels per unit) and FocalPlaneResolutionUnit. Rationals as (numerator, denominator)."""
    ifd0 = 8
    exif_ifd = ifd0 + 2 + 12 + 4
    values = exif_ifd + 2 + 3 * 12 + 4
    block = b"II" + struct.pack("<HI", 42, ifd0)
    block += struct.pack("<H", 1) + struct.pack("<HHII", 34665, 4, 1, exif_ifd) + struct.pack("<I", 0)
    block += struct.pack("<H", 3)
    block += struct.pack("<HHII", 33437, 5, 1, values)
    block += struct.pack("<HHII", 41486, 5, 1, values + 8)
    block += struct.pack("<HHIHH", 41488, 3, 1, unit, 0)
    block += struct.pack("<I", 0)
    block += struct.pack("<II", *f_number) + struct.pack("<II", *resolution)
    return block


METRES_PER_EXIF_UNIT = {2: F(0.0254), 3: F(0.01)}


def pixel_size_from_resolution(resolution, unit):
    return F(D(METRES_PER_EXIF_UNIT[unit]) / D(F(resolution[0] / resolution[1])))


def f_number_of(rational):
    return F(rational[0] / rational[1])
