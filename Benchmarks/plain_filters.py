#!/usr/bin/python3
"""Plain numpy implementations of the shadow-repair and noise-reduction computations, for the
benchmark comparison: the same arithmetic on the whole image at once, one worker, no tiles.

Usage: plain_filters.py IMAGE [ROUNDS]
Prints one line per filter: "<name> <seconds>", the best of ROUNDS (default 3) timed rounds.
Only the computation is timed (from the 8-bit samples in memory to the 8-bit result), not the
reading of the file.
"""
import os

# One worker: the numeric libraries must not start threads of their own.
for variable in ("OMP_NUM_THREADS", "OPENBLAS_NUM_THREADS", "MKL_NUM_THREADS"):
    os.environ[variable] = "1"

import sys
import time

import numpy as np
import scipy.fft
from PIL import Image

LUMA = (np.float32(0.299148), np.float32(0.586656), np.float32(0.114072))


def luminance(rgb):
    r, g, b = (rgb[..., i] for i in range(3))
    return LUMA[2] * b + LUMA[1] * g + LUMA[0] * r


def write_luminance_back(rgb, new_luminance, full_scale):
    """Shifts R, G and B by the change of luminance, limited to their headroom; truncates."""
    r, g, b = (rgb[..., i] for i in range(3))
    change = full_scale * new_luminance - luminance(rgb)
    change = np.maximum(change, -np.minimum(np.minimum(r, g), b))
    change = np.minimum(change, full_scale - np.maximum(np.maximum(r, g), b))
    result = np.empty(rgb.shape, dtype=np.uint8)
    for i, channel in enumerate((r, g, b)):
        result[..., i] = channel + change
    return result


def shadow_repair(samples, radius=60.0, amount=0.3, window=512):
    """Homomorphic filter over the whole image: log of the luminance, Gaussian high emphasis of its
    spectrum (the same frequency scale as a window of 512), exp, write-back."""
    rgb = samples.astype(np.float32)
    height, width = rgb.shape[:2]
    log_luminance = np.log(luminance(rgb) * np.float32(1.0 / 255.0) + np.float32(1e-6))
    spectrum = scipy.fft.rfft2(log_luminance, workers=1)
    sigma = window / radius
    fy = scipy.fft.fftfreq(height, 1.0 / window).astype(np.float32)[:, None]
    fx = scipy.fft.rfftfreq(width, 1.0 / window).astype(np.float32)[None, :]
    spectrum *= 1.0 - amount * np.exp(-(fx * fx + fy * fy) / np.float32(2.0 * sigma * sigma))
    filtered = np.exp(scipy.fft.irfft2(spectrum, s=(height, width), workers=1).astype(np.float32))
    return write_luminance_back(rgb, filtered, np.float32(255.0))


# Noise reduction: the interpolating (4,2) lifting wavelet over five levels, the joint shrinkage of
# every RGB detail triple with separate luminance and chrominance strengths, and the inverse.

def _lift_axis(plane, axis, inverse):
    even = np.take(plane, np.arange(0, plane.shape[axis], 2), axis=axis)
    odd = np.take(plane, np.arange(1, plane.shape[axis], 2), axis=axis)
    n = even.shape[axis]

    def shifted(array, offset):
        # array[k + offset] along the axis, reflected at both ends.
        index = np.abs(np.arange(n) + offset)
        index = np.where(index >= n, 2 * n - 2 - index, index)
        return np.take(array, index, axis=axis)

    def predict():
        return np.float32(0.5625) * (even + shifted(even, 1)) - np.float32(0.0625) * (
            shifted(even, -1) + shifted(even, 2))

    if not inverse:
        odd = odd - predict()
        even = even + np.float32(0.25) * (shifted(odd, -1) + odd)
        return even, odd
    even = even - np.float32(0.25) * (shifted(odd, -1) + odd)
    odd = odd + predict()
    return even, odd


def _interleave(even, odd, axis):
    shape = list(even.shape)
    shape[axis] *= 2
    out = np.empty(shape, dtype=np.float32)
    index = [slice(None)] * len(shape)
    index[axis] = slice(0, None, 2)
    out[tuple(index)] = even
    index[axis] = slice(1, None, 2)
    out[tuple(index)] = odd
    return out


def _forward(plane):
    """One level: y first, then x. Returns the coarse band and the three detail bands."""
    low, high = _lift_axis(plane, 0, False)
    band0, band1 = _lift_axis(low, 1, False)
    band2, band3 = _lift_axis(high, 1, False)
    return band0, (band1, band2, band3)


def _inverse(band0, details):
    band1, band2, band3 = details
    low = _interleave(*_lift_axis(_interleave(band0, band1, 1), 1, True), 1)
    high = _interleave(*_lift_axis(_interleave(band2, band3, 1), 1, True), 1)
    return _interleave(*_lift_axis(_interleave(low, high, 0), 0, True), 0)


def _noise_factor(level, band):
    ones = bin(band).count("1")
    return 1.640625 ** ones * 0.67333984375 ** (bin(band ^ 3).count("1") - 2 * level)


LC_WEIGHTS = np.array([0.81, 1.0, 0.2025], dtype=np.float32)
LC_WEIGHTS /= np.sqrt(np.sum(LC_WEIGHTS * LC_WEIGHTS))


def _shrink_colour(band, luminance_threshold, colour_threshold):
    r, g, b = band[..., 0], band[..., 1], band[..., 2]
    energy = LC_WEIGHTS[0] * r * r + LC_WEIGHTS[1] * g * g + LC_WEIGHTS[2] * b * b
    safe = np.where(energy > 0, energy, np.float32(1.0))
    gain_l = np.where(energy > luminance_threshold, np.sqrt(np.maximum(energy - luminance_threshold, 0) / safe), 0)
    gain_c = np.where(energy > colour_threshold, np.sqrt(np.maximum(energy - colour_threshold, 0) / safe), 0)
    y = gain_l * (np.float32(0.299148) * r + np.float32(0.586656) * g + np.float32(0.114072) * b)
    cb = gain_c * (np.float32(0.439) * b - (np.float32(0.291) * g + np.float32(0.148) * r))
    cr = gain_c * (np.float32(0.439) * r - np.float32(0.368) * g - np.float32(0.071) * b)
    return np.stack((y + np.float32(1.596) * cr, y - np.float32(0.813) * cr - np.float32(0.392) * cb,
                     y + np.float32(2.017) * cb), axis=-1).astype(np.float32)


def noise_reduction(samples, luminance_noise=0.1, colour_noise=0.5, levels=5):
    height, width = samples.shape[:2]
    multiple = 1 << levels
    padded_height = -(-height // multiple) * multiple
    padded_width = -(-width // multiple) * multiple
    plane = np.pad(samples.astype(np.float32) * np.float32(1.0 / 255.0),
                   ((0, padded_height - height), (0, padded_width - width), (0, 0)), mode="reflect")
    pyramid = []
    for level in range(0, -levels, -1):
        plane, details = _forward(plane)
        shrunk = []
        for band, detail in zip((1, 2, 3), details):
            factor = _noise_factor(level, band)
            shrunk.append(_shrink_colour(detail, np.float32((factor * luminance_noise) ** 2),
                                         np.float32((factor * colour_noise) ** 2)))
        pyramid.append(shrunk)
    for shrunk in reversed(pyramid):
        plane = _inverse(plane, shrunk)
    result = np.clip(plane[:height, :width], 0.0, 1.0) * np.float32(255.0)
    return result.astype(np.uint8)


FILTERS = (("Wendlemoore", shadow_repair), ("Tamberlane", noise_reduction))


def main():
    samples = np.asarray(Image.open(sys.argv[1]).convert("RGB"))
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    for name, computation in FILTERS:
        best = float("inf")
        for _ in range(rounds):
            start = time.perf_counter()
            computation(samples)
            best = min(best, time.perf_counter() - start)
        print(name, "%.3f" % best, flush=True)


if __name__ == "__main__":
    main()
