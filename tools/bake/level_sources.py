"""Reads and checks what we author in assets/levels/. A fault is reported with its file and line."""

import functools
import json
from collections import Counter
from dataclasses import dataclass
from pathlib import Path

from job import ASSETS, csv_rows, error_at

LANGUAGES = ["EN", "ES", "FR", "DE", "PT", "RU"]
WORD_LANGUAGES = ["EN", "ES", "FR", "DE", "RU"]

ACCENTS = ASSETS / "settings/AccentsDictionary.json"
PUZZLES = ASSETS / "levels/corvel.csv"
QUESTS = ASSETS / "levels/quests.csv"

MIN_LETTERS, MAX_ANSWER_LETTERS, MAX_WHEEL_LETTERS, MAX_WORDS = 3, 9, 7, 13
LAST_ID_WITH_FIRST_LETTER, LONG_ANSWER, MIN_FILLERS = 40, 8, 2
KEYS_FROM_ID = {1: 6, 11: 8, 31: 10, 81: 12, 151: 14}

QUEST_HEADER = "id type tile title description reward parent".split()
CONDITION_HEADER = "condition kind condition_title condition_description parameter1 parameter2".split()
CONDITION_KINDS = "LEVELS TILE HINT FLASH SUPERFLASH SHARE HIDDEN PLAY RUSH SHOP".split()


@dataclass(frozen=True)
class Puzzle:
    id: int
    answer: str
    pictures: tuple[str, str]
    line: int

    @property
    def given(self):
        """How many of the answer's first letters start in their slots."""
        return (self.id <= LAST_ID_WITH_FIRST_LETTER) + (len(self.answer) >= LONG_ANSWER)

    @property
    def fillers(self):
        """The keyboard grows with the id, and always splits into two equal rows."""
        needed = len(self.answer) - self.given
        keys = max(needed + MIN_FILLERS, *(count for first, count in KEYS_FROM_ID.items() if self.id >= first))
        return keys + keys % 2 - needed


@dataclass(frozen=True)
class Row:
    path: Path
    line: int
    cells: dict

    def __getitem__(self, column):
        return self.cells[column]

    def error(self, reason):
        return error_at(self.path, self.line, reason)

    def number(self, column, least=0):
        if not self[column].isdecimal() or int(self[column]) < least:
            raise self.error(f'{column} must be a whole number from {least} up, not "{self[column]}"')
        return int(self[column])

    def claim(self, seen, key, what):
        """Notes in `seen` that this row uses `key`, which no other row may."""
        if key in seen:
            raise self.error(f"{what} is already on line {seen[key]}")
        seen[key] = self.line

    def check_word(self, word, longest):
        if not word.isalpha() or word != upper(word):
            raise self.error(f'"{word}" must be one word in capitals')
        if not MIN_LETTERS <= len(word) <= longest:
            raise self.error(f"{word} must have {MIN_LETTERS} to {longest} letters")


def upper(word):
    """Letter for letter, as in the game: ß stays."""
    return "ß".join(part.upper() for part in word.split("ß"))


@functools.cache
def accent_table():
    return str.maketrans(json.loads(ACCENTS.read_text(encoding="utf-8"))["accents"])


def plain(word):
    """A word in capitals as the wheel spells it."""
    return word.translate(accent_table())


def word_levels_path(language):
    return ASSETS / f"levels/words_{language}.csv"


def rows(path, header):
    for number, cells in csv_rows(path, header):
        yield Row(path, number, dict(zip(header, map(str.strip, cells))))


def puzzles(language):
    answers, pairs = {}, {}
    for index, row in enumerate(rows(PUZZLES, ["id", "picture1", "picture2", *LANGUAGES]), 1):
        # Players of the Corvel mode alone go through the ids by counting, so a gap would end their game.
        if row.number("id") != index:
            raise row.error(f"the id must be {index}")
        answer, *pictures = row[language].split() or [""]
        pictures = pictures or [row["picture1"], row["picture2"]]
        if len(pictures) != 2 or len(set(pictures) - {""}) != 2:
            raise row.error(f"{language} needs two different pictures")
        row.check_word(answer, MAX_ANSWER_LETTERS)
        row.claim(answers, answer, f"the {language} answer {answer}")
        row.claim(pairs, frozenset(pictures), f"the {language} pair {' and '.join(pictures)}")
        yield Puzzle(index, answer, tuple(pictures), row.line)


def word_levels(path):
    """The words of each level by its id. The first word is the wheel."""
    levels, ids, wheels = {}, {}, {}
    for row in rows(path, ["id", "words"]):
        level, words = row.number("id", least=1), row["words"].split()
        row.claim(ids, level, f"the id {level}")
        if not 2 <= len(words) <= MAX_WORDS:
            raise row.error(f"a level has 2 to {MAX_WORDS} words")
        wheel, spellings = plain(words[0]), {}
        row.claim(wheels, "".join(sorted(wheel)), f"the wheel of {words[0]}")
        for word in words:
            row.check_word(word, MAX_WHEEL_LETTERS)
            row.claim(spellings, plain(word), plain(word))
            if Counter(plain(word)) - Counter(wheel):
                raise row.error(f"{word} cannot be spelled from {wheel}")
        # The swipe tutorial may start on any level this small, and finds a letter on the wheel by its name.
        if len(words) <= 3 and len(set(wheel)) < len(wheel):
            raise row.error("a level of three words or fewer cannot repeat a letter")
        levels[level] = words
    return levels


def quests():
    """The rows of each quest, one for each of its conditions."""
    found = {}
    for row in rows(QUESTS, QUEST_HEADER + CONDITION_HEADER):
        if row["kind"] not in CONDITION_KINDS:
            raise row.error(f"the kind must be one of {', '.join(CONDITION_KINDS)}")
        same_quest = found.setdefault(row.number("id", least=1), [])
        same_quest.append(row)
        if any(row[column] != same_quest[0][column] for column in QUEST_HEADER):
            raise row.error(f"the quest is described differently on line {same_quest[0].line}")
    return list(found.values())
