#!/usr/bin/python3
"""Writes the test pictures of the shadow-repair filter and the results it must give.

The expected images are computed here with numpy from the filter's definition, independently of the
C++ code: the filter rectangle is cut into square tiles of b = 512 - trunc(3 * radius) pixels anchored at
its top-left corner; each tile is computed from the 512 x 512 window centred on it (lower corner
(low + high - 512) / 2 truncated toward zero), whose pixels outside the image are the image reflected
about its edge pixels (period 2 * (size - 1)). In the window the brightness Y (the grey value, or
0.299148 R + 0.586656 G + 0.114072 B, on the 0..1 scale of 255 or 32768) becomes
exp(IFFT(H * FFT(ln(Y + 1e-6)))) with H(fx, fy) = 1 - amount * exp(-(fx^2 + fy^2) / (2 sigma^2)),
sigma = 512 / radius. Grey images take trunc(S * clamp(Y', 0, 1)); RGB pixels move all three channels by
S * Y' - Y within their headroom and truncate. Everything is computed in double precision, so the C++
result (single precision) may differ by one level at 8 bits and a few levels at 16 bits.

Files (binary PNM; maxval 255 for 8-bit and 32768, the host's 16-bit full scale, for 16-bit pictures):
  input_<mode>.pnm                      the test picture, modes grey8, grey16, rgb8, rgb16
  expected_<mode>.pnm                   the result with radius 60, amount 0.3 over the whole image
  expected_rgb8_rect.pnm                the result for rgb8 with the filter rectangle FILTER_RECT
  expected_grey16_r100_a08.pnm          the result for grey16 with radius 100, amount 0.8

Run it from this folder with Debian's numpy: /usr/bin/python3 make_reference.py
"""

import math

import numpy as np

WIDTH, HEIGHT = 360, 120
WINDOW = 512
LOG_OFFSET = float(np.float32(1e-6))
WEIGHTS = (0.299148, 0.586656, 0.114072)
FILTER_RECT = (40, 30, 300, 100)  # x0, y0, x1, y1 (exclusive)


def full_scale(bits):
    return 255 if bits == 8 else 32768


def test_picture(colour, bits):
    """A smooth illumination (a deep shadow on the left) times a textured, coloured reflectance."""
    y, x = np.mgrid[0:HEIGHT, 0:WIDTH].astype(np.float64)
    illumination = 0.08 + 0.92 / (1.0 + np.exp(-(x - 150.0) / 30.0))
    texture = 0.6 + 0.25 * np.sin(x / 5.0) * np.cos(y / 7.0) + 0.15 * ((x // 16 + y // 16) % 2)
    channels = [texture * (0.85 + 0.15 * np.sin(x / 40.0 + k * 2.1)) for k in range(3)] if colour else [texture]
    scale = full_scale(bits)
    planes = [np.clip(np.floor(scale * illumination * c), 0, scale) for c in channels]
    return np.stack(planes, axis=-1).astype(np.int64)


def reflect(index, size):
    period = 2 * (size - 1)
    q = np.mod(index, period)
    return np.where(q <= size - 1, q, period - q)


def transfer(radius, amount):
    f = np.fft.fftfreq(WINDOW, 1.0 / WINDOW)  # natural order: 0 .. 255, -256 .. -1
    fx, fy = np.meshgrid(f, f)
    if radius == 0:
        return np.full((WINDOW, WINDOW), 1.0 - amount)
    sigma = WINDOW / radius
    return 1.0 - amount * np.exp(-(fx * fx + fy * fy) / (2.0 * sigma * sigma))


def brightness(pixels, bits):
    scale = full_scale(bits)
    if pixels.shape[-1] == 1:
        return pixels[..., 0] / scale
    r, g, b = (pixels[..., k].astype(np.float64) for k in range(3))
    return (WEIGHTS[0] * r + WEIGHTS[1] * g + WEIGHTS[2] * b) / scale


def trunc_div2(n):
    return int(math.trunc(n / 2))


def filtered_tile(image, bits, tile, radius, amount):
    x0, y0, x1, y1 = tile
    wx0 = trunc_div2(x0 + x1 - WINDOW)
    wy0 = trunc_div2(y0 + y1 - WINDOW)
    cols = reflect(np.arange(wx0, wx0 + WINDOW), image.shape[1])
    rows = reflect(np.arange(wy0, wy0 + WINDOW), image.shape[0])
    window = brightness(image[np.ix_(rows, cols)], bits)
    spectrum = np.fft.fft2(np.log(window + LOG_OFFSET)) * transfer(radius, amount)
    result = np.exp(np.real(np.fft.ifft2(spectrum)))
    return result[y0 - wy0:y1 - wy0, x0 - wx0:x1 - wx0]


def write_back(pixels, value, bits):
    scale = full_scale(bits)
    if pixels.shape[-1] == 1:
        return np.trunc(scale * np.clip(value, 0.0, 1.0))[..., None].astype(np.int64)
    r, g, b = (pixels[..., k].astype(np.float64) for k in range(3))
    old = WEIGHTS[2] * b + WEIGHTS[1] * g + WEIGHTS[0] * r
    change = scale * value - old
    change = np.maximum(change, -pixels.min(axis=-1))
    change = np.minimum(change, scale - pixels.max(axis=-1))
    return np.trunc(pixels + change[..., None]).astype(np.int64)


def run_filter(image, bits, radius, amount, rect=None):
    x0, y0, x1, y1 = rect or (0, 0, image.shape[1], image.shape[0])
    step = WINDOW - int(math.trunc(3.0 * radius))
    result = image.copy()
    for ty in range(y0, y1, step):
        for tx in range(x0, x1, step):
            tile = (tx, ty, min(tx + step, x1), min(ty + step, y1))
            value = filtered_tile(image, bits, tile, radius, amount)
            region = (slice(tile[1], tile[3]), slice(tile[0], tile[2]))
            result[region] = write_back(image[region], value, bits)
    return result


def write_pnm(path, pixels, bits):
    height, width, planes = pixels.shape
    header = "%s\n%d %d\n%d\n" % ("P5" if planes == 1 else "P6", width, height, full_scale(bits))
    data = pixels.astype(np.uint8 if bits == 8 else ">u2").tobytes()
    with open(path, "wb") as f:
        f.write(header.encode("ascii") + data)


def main():
    modes = {"grey8": (False, 8), "grey16": (False, 16), "rgb8": (True, 8), "rgb16": (True, 16)}
    pictures = {}
    for name, (colour, bits) in modes.items():
        picture = test_picture(colour, bits)
        pictures[name] = picture
        write_pnm("input_%s.pnm" % name, picture, bits)
        write_pnm("expected_%s.pnm" % name, run_filter(picture, bits, 60.0, 0.3), bits)
    write_pnm("expected_rgb8_rect.pnm", run_filter(pictures["rgb8"], 8, 60.0, 0.3, FILTER_RECT), 8)
    write_pnm("expected_grey16_r100_a08.pnm", run_filter(pictures["grey16"], 16, 100.0, 0.8), 16)


if __name__ == "__main__":
    main()
