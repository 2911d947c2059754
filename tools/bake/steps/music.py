"""The music: three calm verses. The last chord dies away within its bar, so the piece can follow itself."""

from pathlib import Path

import numpy as np
import synth
from job import Job

BEAT = 60 / 80
BAR = 4 * BEAT
DECIBELS = -22

C, D, E, F, G, A = 0, 1, 2, -4, -3, -2
# A bar is the root of its chord and its tune, as {beat: step of the scale}.
VERSE = [
    (C, {0: 9, 1.5: 11, 2: 9, 3: 8}),
    (A, {0: 7, 2: 5, 3: 7}),
    (F, {0: 12, 1.5: 11, 2: 9, 3: 7}),
    (G, {0: 8}),
    (C, {0: 9, 1.5: 11, 2: 14, 3: 11}),
    (A, {0: 12, 2: 9, 3: 7}),
    (F, {0: 5, 1: 7, 2: 9, 3.5: 8}),
    (G, {0: 8, 2: 4}),
]
BRIDGE = [
    (F, {0: 12, 2: 14, 3: 12}),
    (C, {0: 11, 2: 9}),
    (D, {0: 10, 1: 9, 2: 8, 3: 10}),
    (A, {0: 9}),
    (F, {0: 12, 1.5: 14, 2: 16, 3: 14}),
    (E, {0: 13, 2: 11}),
    (D, {0: 12, 1: 10, 2: 8, 3: 7}),
    (G, {0: 8, 3: 11}),
]
ENDING = [(G, {0: 9, 2: 8}), (C, {0: 7})]
BARS = VERSE + BRIDGE + VERSE[:6] + ENDING
BROKEN_CHORD = {0: 0, 0.5: 4, 1: 7, 1.5: 4, 2: 2, 2.5: 4, 3: 7}


def notes():
    """Each note as (start, samples, place from left 0 to right 1)."""
    for index, (root, tune) in enumerate(BARS):
        start = index * BAR
        low = root - 7 if root > 0 else root
        yield start, 0.55 * synth.piano(low - 7 if low > -4 else low, BAR * 1.3), 0.5
        for step, place in ((0, 0.3), (2, 0.7), (4, 0.5)):
            yield start, 0.06 * synth.pad(low + step, BAR * 1.25), place
        for beat, step in BROKEN_CHORD.items():
            accent = 0.26 if beat % 1 == 0 else 0.18
            yield start + beat * BEAT, accent * synth.piano(low + step, 1.8), 0.35
        for beat, step in tune.items():
            yield start + beat * BEAT, 0.5 * synth.bell(step, 2.6), 0.6


def channel(played, side):
    dry = synth.mix(*((start, samples * np.sqrt(1 - abs(place - side))) for start, samples, place in played))
    whole = synth.in_room(dry, 2.2, 0.4, seed=side)[: round(len(BARS) * BAR * synth.RATE)]
    return synth.levelled(synth.shaped(whole, release=0.5), DECIBELS)


def music():
    played = list(notes())
    return synth.wav(channel(played, 0), channel(played, 1))


def jobs():
    yield Job("sounds/music.wav", music, inputs=[Path(synth.__file__)])
