#!/usr/bin/python3
"""Expected results of the noise-reduction filter, computed independently with numpy.

Writes, beside this script, the test pictures input_<mode>.png and the filter's expected
output expected_<mode>.png for the modes grey8, grey16, rgb8 and rgb16, with the strengths
below. The pyramid is computed here on whole arrays, not region by region: the image is
extended far beyond its edges by whole-sample symmetric reflection (period 2(n - 1), as the
host's input lock delivers it), every level is transformed over the whole canvas, and
samples whose lifting would need values beyond the canvas become NaN, so the script proves
that its margin is wide enough for the image area.

All arithmetic follows the filter's staging: lifting in single precision, the shrinkage's
squares, energies and gains in double precision rounded to single where the filter stores.
16-bit files hold the host's 0..32768 samples mapped to 0..65535 by the nearest value (the
stand-in host's mapping), so each host sample survives a write and a read.
"""
import os
import struct
import zlib

import numpy as np

F = np.float32
D = np.float64
HERE = os.path.dirname(os.path.abspath(__file__))

WIDTH, HEIGHT = 416, 72          # two 400-pixel tiles side by side
LUMINANCE_NOISE, COLOUR_NOISE = F(0.05), F(0.4)
COARSEST_LEVEL = -4
MARGIN = 512                      # a multiple of 2^5 keeps every level's parity absolute


# ---------------------------------------------------------------- the test pictures

def picture(planes):
    """A smooth scene with edges and grain: luminance and colour noise, seed fixed."""
    rng = np.random.default_rng(20261212)
    y, x = np.mgrid[0:HEIGHT, 0:WIDTH].astype(np.float64)
    base = 0.45 + 0.25 * np.sin(x / 37.0) * np.cos(y / 23.0) + 0.15 * ((x // 52 + y // 18) % 2)
    disc = ((x - 300) ** 2 + (y - 36) ** 2) < 24 ** 2
    base = np.where(disc, 0.85, base)
    grain = rng.normal(0.0, 0.035, (HEIGHT, WIDTH))
    if planes == 1:
        return np.clip(base + grain, 0.0, 1.0)[..., None]
    tint = np.stack([1.0 + 0.2 * np.sin(x / 60.0), np.ones_like(x), 1.0 - 0.25 * np.cos(y / 30.0)], axis=-1)
    chroma = rng.normal(0.0, 0.05, (HEIGHT, WIDTH, 3))
    return np.clip(base[..., None] * tint + grain[..., None] + chroma, 0.0, 1.0)


def to_samples(unit, full_scale):
    return np.floor(unit * full_scale + 0.5).astype(np.int64)


# ---------------------------------------------------------------- samples and floats

def samples_to_float(samples, bytes_per_sample):
    if bytes_per_sample == 1:
        return (samples.astype(D) * D(F(1.0) / F(255.0))).astype(F)   # b * (float 1/255), rounded once
    return (samples.astype(D) * 2.0 ** -15).astype(F)                # w / 32768, exact


def float_to_samples(values, bytes_per_sample):
    """trunc(S * clamp(v, 0, 1)); NaN gives 0."""
    full_scale = 255.0 if bytes_per_sample == 1 else 32768.0
    v = values.astype(D)
    out = np.trunc(full_scale * np.where(v > 1.0, 1.0, v))
    out = np.where(v > 0.0, out, 0.0)
    return out.astype(np.int64)


# ---------------------------------------------------------------- lifting

def prediction(s, k):
    """9/16 (s_k + s_k+1) - 1/16 (s_k-1 + s_k+2) for k = 1 .. len(s) - 3, in float32."""
    near = s[k] + s[k + 1]
    far = s[k - 1] + s[k + 2]
    return F(0.5625) * near - F(0.0625) * far


def lift_axis(a, axis, inverse):
    """One lifting pass along an axis of a float32 array whose index 0 is an even coordinate.
    Samples that would need neighbours beyond the array become NaN."""
    a = np.moveaxis(a, axis, 0)
    s, d = a[0::2].copy(), a[1::2].copy()
    ns, nd = len(s), len(d)
    kp = np.arange(1, min(ns - 2, nd))               # d_k with s_k-1 .. s_k+2 present
    ku = np.arange(1, min(ns, nd))                   # s_k with d_k-1, d_k present
    new_s, new_d = np.full_like(s, np.nan), np.full_like(d, np.nan)
    if not inverse:
        new_d[kp] = d[kp] - prediction(s, kp)
        new_s[ku] = s[ku] + F(0.25) * (new_d[ku - 1] + new_d[ku])
    else:
        new_s[ku] = s[ku] - F(0.25) * (d[ku - 1] + d[ku])
        new_d[kp] = d[kp] + prediction(new_s, kp)
    out = np.empty_like(a)
    out[0::2], out[1::2] = new_s, new_d
    return np.moveaxis(out, 0, axis)


def forward(a):
    return lift_axis(lift_axis(a, 0, False), 1, False)   # rows (y) first, then columns (x)


def inverse(a):
    return lift_axis(lift_axis(a, 1, True), 0, True)     # x first, then y


# ---------------------------------------------------------------- shrinkage

def power_by_squaring(base, exponent):
    result = 1.0
    while exponent > 0:
        if exponent & 1:
            result *= base
        base *= base
        exponent >>= 1
    return result


def sub_band_noise_factor(level, band):
    p = bin(band & 3).count("1")
    q = bin((band ^ 3) & 3).count("1")
    return power_by_squaring(1.640625, p) * power_by_squaring(0.67333984375, q - 2 * level)


def lc_weights():
    v = [F(0.81), F(1.0), F(0.2025)]
    total = 0.0
    for c in v:
        total += float(F(c * c))
    scale = 1.0 / np.sqrt(total)
    return [F(D(c) * scale) for c in v]


WEIGHTS = lc_weights()
LUMA = [D(F(0.299148)), D(F(0.586656)), D(F(0.114072))]


def shrink_grey(x, threshold):
    with np.errstate(invalid="ignore"):
        x64 = x.astype(D)
        magnitude = np.sqrt(x64 * x64 - D(threshold) * D(threshold)).astype(F)
        out = np.where(np.abs(x) > threshold, np.where(x < 0, -magnitude, magnitude), F(0))
    return np.where(np.isnan(x), F(np.nan), out).astype(F)


def gain(energy, squared_threshold):
    with np.errstate(invalid="ignore", divide="ignore"):
        g = np.sqrt((energy - D(squared_threshold)) / energy).astype(F)
    return np.where(energy > D(squared_threshold), g, F(0)).astype(F)


def shrink_colour(t, tl, tc):
    r, g, b = t[..., 0], t[..., 1], t[..., 2]
    energy = D1(WEIGHTS[0] * (r * r)) + D1(WEIGHTS[1] * (g * g)) + D1(WEIGHTS[2] * (b * b))
    gl, gc = gain(energy, tl), gain(energy, tc)
    r64, g64, b64 = r.astype(D), g.astype(D), b.astype(D)
    luma = (gl.astype(D) * ((LUMA[0] * r64 + LUMA[1] * g64) + LUMA[2] * b64)).astype(F)
    cb = (gc.astype(D) * (D(F(0.439)) * b64 - (D(F(0.291)) * g64 + D(F(0.148)) * r64))).astype(F)
    cr = (gc.astype(D) * ((D(F(0.439)) * r64 - D(F(0.368)) * g64) - D(F(0.071)) * b64)).astype(F)
    y64, cb64, cr64 = luma.astype(D), cb.astype(D), cr.astype(D)
    out = np.empty_like(t)
    out[..., 0] = y64 + D(F(1.596)) * cr64
    out[..., 1] = (y64 - D(F(0.813)) * cr64) - D(F(0.392)) * cb64
    out[..., 2] = y64 + D(F(2.017)) * cb64
    return out


def D1(a):
    return a.astype(D)


BANDS = {1: (slice(0, None, 2), slice(1, None, 2)),   # odd x
         2: (slice(1, None, 2), slice(0, None, 2)),   # odd y
         3: (slice(1, None, 2), slice(1, None, 2))}


def denoise(canvas, level, colour):
    """The output of the pyramid from `level` down to the coarsest one."""
    c = forward(canvas)
    if level > COARSEST_LEVEL:
        c[0::2, 0::2] = denoise(c[0::2, 0::2].copy(), level - 1, colour)
    for band, (rows, columns) in BANDS.items():
        f = sub_band_noise_factor(level, band)
        if colour:
            tl = F((f * D(LUMINANCE_NOISE)) ** 2)
            tc = F((f * D(COLOUR_NOISE)) ** 2)
            c[rows, columns] = shrink_colour(c[rows, columns], tl, tc)
        else:
            c[rows, columns] = shrink_grey(c[rows, columns], F(f * D(LUMINANCE_NOISE)))
    return inverse(c)


def reflected(n, coordinates):
    period = 2 * (n - 1)
    q = np.mod(coordinates, period)
    return np.where(q <= n - 1, q, period - q)


def run_filter(samples, bytes_per_sample):
    h, w, planes = samples.shape
    ys = reflected(h, np.arange(-MARGIN, h + MARGIN))
    xs = reflected(w, np.arange(-MARGIN, w + MARGIN))
    canvas = samples_to_float(samples, bytes_per_sample)[np.ix_(ys, xs)]
    if planes == 1:
        canvas = canvas[..., 0]
    out = denoise(canvas, 0, planes == 3)[MARGIN:MARGIN + h, MARGIN:MARGIN + w]
    assert not np.isnan(out).any(), "margin too narrow"
    if planes == 1:
        out = out[..., None]
    return float_to_samples(out, bytes_per_sample)


# ---------------------------------------------------------------- PNG files

def host_to_file16(v):
    return (v * 65535 + 16384) // 32768      # nearest, halves up


def write_png(path, samples, bytes_per_sample):
    h, w, planes = samples.shape
    if bytes_per_sample == 2:
        data = host_to_file16(samples).astype(">u2")
    else:
        data = samples.astype(np.uint8)
    raw = b"".join(b"\x00" + data[y].tobytes() for y in range(h))
    colour_type = 0 if planes == 1 else 2

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", w, h, 8 * bytes_per_sample, colour_type, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))


def main():
    for name, planes, bytes_per_sample in [("grey8", 1, 1), ("grey16", 1, 2), ("rgb8", 3, 1), ("rgb16", 3, 2)]:
        full_scale = 255 if bytes_per_sample == 1 else 32768
        samples = to_samples(picture(planes), full_scale)
        expected = run_filter(samples, bytes_per_sample)
        write_png(os.path.join(HERE, "input_%s.png" % name), samples, bytes_per_sample)
        write_png(os.path.join(HERE, "expected_%s.png" % name), expected, bytes_per_sample)
        changed = np.abs(expected - samples)
        print("%s: mean change %.2f, largest %d samples" % (name, changed.mean(), changed.max()))


if __name__ == "__main__":
    main()
