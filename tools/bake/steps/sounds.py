"""The sound effects, by alias. Pitches are steps of the scale, so that all of them are in the music's key."""

from pathlib import Path

import synth
from job import Job
from synth import bell, bubble, buzz, marimba, mix, piano, run, whoosh

# In decibels. What is heard many times a second is a little softer, and a celebration a little louder.
SOFT, USUAL, FESTIVE = -23, -20, -18


def chord(degrees, seconds):
    return run(piano, degrees, 0.012, seconds) / len(degrees) ** 0.5


def sparkle(first=14):
    return 0.35 * run(bell, [first, first + 2, first + 4, first + 7], 0.05, 0.45)


def coin():
    return mix((0, 0.6 * bell(18, 0.1)), (0.05, bell(21, 0.28)))


def fanfare(degrees, gap, harmony):
    climax = gap * (len(degrees) - 1)
    return mix((0, run(marimba, degrees, gap, 0.5)), (climax, chord(harmony, 1.3)), (climax + 0.1, sparkle()))


EFFECTS = {
    "click": (SOFT, lambda: bubble(7, 11, 0.08)),
    "noclick": (SOFT, lambda: run(marimba, [-2, -3], 0.08, 0.15)),
    "PopUp_open": (SOFT, lambda: mix((0, bubble(2, 9, 0.16)), (0.08, 0.6 * marimba(11, 0.25)))),
    "PopUp_close": (SOFT, lambda: mix((0, bubble(9, 2, 0.13)), (0.06, 0.5 * marimba(0, 0.2)))),
    "Reward": (FESTIVE, lambda: mix((0, run(bell, [7, 9, 11, 14], 0.07, 0.7)), (0.21, chord([0, 4, 9], 0.9)))),
    "Hint": (USUAL, lambda: mix((0, run(bell, [11, 15, 18], 0.06, 0.55)), (0, 0.1 * whoosh(14, 25, 0.3)))),
    "Bonus": (USUAL, lambda: mix((0, run(marimba, [9, 11, 12, 14], 0.06, 0.35)), (0.24, 0.5 * coin()))),
    "CorrectWord": (USUAL, lambda: mix((0, run(marimba, [7, 9, 11], 0.07, 0.4)), (0.21, bell(14, 0.7)))),
    "WrongWord": (USUAL, lambda: mix((0, marimba(1, 0.25)), (0.14, marimba(-2, 0.45)))),
    "HiddenWord": (USUAL, lambda: run(bell, [12, 9, 14, 16], 0.08, 0.6)),
    "SpecialWord": (USUAL, lambda: mix((0, run(bell, [7, 11, 9, 14], 0.08, 0.6)), (0.3, sparkle()))),
    "NewLevel": (FESTIVE, lambda: fanfare([4, 7, 9, 11, 9, 11, 14], 0.1, [0, 4, 7, 9])),
    "NextLevel": (USUAL, lambda: mix((0, 0.2 * whoosh(7, 18, 0.3)), (0.1, run(marimba, [4, 7, 11], 0.08, 0.4)))),
    "WinGame": (FESTIVE, lambda: fanfare([0, 2, 4, 7, 9, 11, 14], 0.075, [-7, 0, 4, 9])),
    "unlock": (USUAL, lambda: mix((0, run(marimba, [4, 7], 0.06, 0.08)), (0.16, run(bell, [11, 14, 18], 0.07, 0.8)))),
    "chest": (
        FESTIVE,
        lambda: mix((0, bubble(-3, -9, 0.2)), (0.1, 0.6 * run(bell, [4, 7, 8, 9, 11, 12, 14, 16, 18], 0.045, 0.8))),
    ),
    "singlecoin": (SOFT, coin),
    "experience_bar": (SOFT, lambda: run(marimba, range(4, 12), 0.055, 0.2)),
    "Rocket": (USUAL, lambda: mix((0, 0.5 * whoosh(2, 21, 0.32)), (0.24, bell(14, 0.35)))),
    "RuletaTic": (SOFT, lambda: marimba(11, 0.06)),
    "bee_coin": (USUAL, lambda: mix((0, 0.25 * buzz(0, 4, 0.14)), (0.08, coin()))),
    "bee_fly": (SOFT, lambda: buzz(-3, 0, 0.8)),
    "bee_hint": (USUAL, lambda: mix((0, 0.3 * buzz(2, -3, 0.16)), (0.1, run(bell, [9, 14], 0.07, 0.45)))),
    **{f"key_{slot}": (USUAL, lambda slot=slot: marimba(slot)) for slot in range(16)},
    **{f"noKey_{slot}": (SOFT, lambda slot=slot: bubble(slot + 1, slot - 1, 0.13)) for slot in range(16)},
    **{f"SelectLetter_{count}": (USUAL, lambda count=count: bell(count + 3, 0.4)) for count in range(1, 11)},
}


def effect(alias):
    decibels, make = EFFECTS[alias]
    dry = make()
    return synth.wav(synth.levelled(synth.in_room(dry, min(0.5, len(dry) / synth.RATE / 2), 0.18), decibels))


def jobs():
    for alias in EFFECTS:
        yield Job(f"sounds/{alias}.wav", effect, [alias], [Path(synth.__file__)])
