"""A small synthesiser: a few soft instruments in C major, a mixer, a room and the WAV file."""

import io
import wave

import numpy as np

RATE = 24000
MAJOR = [0, 2, 4, 5, 7, 9, 11]


def pitch(degree):
    """The frequency of a step of the scale: 0 is middle C, 7 the C above it."""
    octave, step = divmod(degree, len(MAJOR))
    return 261.626 * 2 ** (octave + MAJOR[step] / 12)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def shaped(samples, attack=0.004, release=0.04):
    """Eases a sound in from silence and out to it, which is what keeps it from clicking."""
    t = np.arange(len(samples)) / RATE
    ramp = np.clip(t / attack, 0, 1) * np.clip((t[-1] - t) / release, 0, 1)
    return samples * np.sin(ramp * np.pi / 2) ** 2


def struck(degree, seconds, partials, attack=0.004):
    """A struck bar or string. Each partial is (multiple of the pitch, level, how much sooner it dies)."""
    t = clock(seconds)
    base = pitch(degree)
    tone = sum(
        level * np.sin(2 * np.pi * base * ratio * t) * np.exp(-5 * haste * t / seconds)
        for ratio, level, haste in partials
        if base * ratio < RATE * 0.45
    )
    return shaped(tone, attack, seconds / 4)


def marimba(degree, seconds=0.35):
    return struck(degree, seconds, [(1, 1, 1), (2, 0.12, 2), (4, 0.22, 4), (10, 0.03, 9)])


def bell(degree, seconds=0.7):
    return struck(degree, seconds, [(1, 1, 1), (2, 0.3, 1.6), (3, 0.1, 2.5), (4.2, 0.05, 5)])


def piano(degree, seconds=2.5):
    return struck(degree, seconds, [(1, 1, 0.9), (2, 0.34, 1.4), (3, 0.12, 2.2), (4, 0.05, 3.2)], attack=0.012)


def pad(degree, seconds):
    t = clock(seconds)
    voices = [(0.9985, 1), (1.0015, 0.6), (2.001, 0.2)]
    tone = sum(level * np.sin(2 * np.pi * pitch(degree) * ratio * t) for ratio, level in voices)
    return shaped(tone, seconds * 0.35, seconds * 0.45)


def slide_phase(start, end, seconds):
    return 2 * np.pi * np.cumsum(np.geomspace(pitch(start), pitch(end), len(clock(seconds)))) / RATE


def bubble(start, end, seconds):
    """A round tone that slides between two steps as it dies."""
    phase = slide_phase(start, end, seconds)
    tone = (np.sin(phase) + 0.15 * np.sin(2 * phase)) * np.exp(-3.5 * clock(seconds) / seconds)
    return shaped(tone, release=seconds / 3)


def buzz(start, end, seconds):
    t = clock(seconds)
    phase = slide_phase(start, end, seconds) + 0.9 * np.sin(2 * np.pi * 9 * t)
    tone = sum(np.sin(n * phase) / n**1.3 for n in range(1, 9)) * (1 + 0.3 * np.sin(2 * np.pi * 31 * t))
    return shaped(tone, seconds * 0.3, seconds * 0.5)


def whoosh(start, end, seconds):
    """Air: a narrow band of noise whose middle slides between two steps."""
    t = clock(seconds)
    knots = np.linspace(0, seconds, int(seconds * 900))
    chance = np.random.default_rng(1)
    phase = slide_phase(start, end, seconds)
    air = sum(np.interp(t, knots, chance.normal(size=len(knots))) * turn(phase) for turn in (np.sin, np.cos))
    return shaped(air, seconds * 0.4, seconds * 0.55)


def mix(*parts):
    """Each part is (start in seconds, samples)."""
    starts = [round(start * RATE) for start, _ in parts]
    total = np.zeros(max(start + len(samples) for start, (_, samples) in zip(starts, parts)))
    for start, (_, samples) in zip(starts, parts):
        total[start : start + len(samples)] += samples
    return total


def run(instrument, degrees, gap, seconds):
    """Notes one after another."""
    return mix(*((index * gap, instrument(degree, seconds)) for index, degree in enumerate(degrees)))


def in_room(samples, seconds, wet, seed=0):
    """Adds the echo of a soft room, which makes the sound `seconds` longer."""
    t = clock(seconds)
    echo = np.convolve(np.random.default_rng(seed).normal(size=len(t)), np.hanning(9), "same")
    echo = shaped(echo * np.exp(-6 * t / seconds), 0.02, seconds / 4)
    echo *= wet / np.linalg.norm(echo)
    echo[0] = 1
    length = len(samples) + len(echo)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(samples, size) * np.fft.rfft(echo, size))[:length]


def levelled(samples, decibels):
    """Sets the level of the loudest tenth of a second, about what the ear judges by, short of clipping."""
    window = RATE // 10
    energy = np.cumsum(np.pad(samples**2, window))
    loudest = np.sqrt(np.max(energy[window:] - energy[:-window]) / window)
    return samples * min(10 ** (decibels / 20) / loudest, 0.7 / np.max(np.abs(samples)))


def wav(*channels):
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((len(channels), 2, RATE, 0, "NONE", ""))
        writer.writeframes(np.round(np.column_stack(channels) * 32767).astype("<i2").tobytes())
    return file.getvalue()
