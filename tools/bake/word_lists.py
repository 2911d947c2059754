"""Says which words of a language a set of wheels can spell, from the word lists that Debian installs."""

import itertools
import re
from collections import defaultdict
from pathlib import Path

from level_sources import MIN_LETTERS, plain, upper

LISTS = Path("/usr/share/dict")
HUNSPELL = Path("/usr/share/hunspell")

# The Spanish and Russian lists hold base forms; their other forms come from Hunspell's affixes.
PLAIN_LISTS = {"EN": "american-english", "ES": "spanish", "FR": "french", "DE": "ngerman"}
AFFIXED_LISTS = {"ES": "es_ES", "RU": "ru_RU"}


def sources(language):
    files = [LISTS / PLAIN_LISTS[language]] if language in PLAIN_LISTS else []
    if language in AFFIXED_LISTS:
        files += [HUNSPELL / f"{AFFIXED_LISTS[language]}.{kind}" for kind in ("dic", "aff")]
    return files


def letters(word):
    """The same text for all words that use the same tiles."""
    return "".join(sorted(plain(upper(word))))


def selections(wheel):
    """The `letters` of everything that can be picked from a wheel."""
    tiles = letters(wheel)
    return {"".join(picked) for size in range(len(tiles) + 1) for picked in itertools.combinations(tiles, size)}


def is_ordinary(word, language):
    """Neither a name nor an abbreviation, as far as its capitals tell: every German noun starts with one."""
    return word.isalpha() and (word[1:] if language == "DE" else word).islower()


def lines(path):
    return path.read_text(encoding="utf-8").splitlines()


def entries(language):
    """Each listed word with its affix flags."""
    for path in sources(language):
        if path.suffix != ".aff":
            for line in lines(path):
                word, _, flags = line.strip().partition("/")
                if is_ordinary(word, language):
                    yield word, flags


class Affixes:
    """The prefix and suffix rules of a Hunspell dictionary whose flags are single characters."""

    def __init__(self, paths):
        self.prefixes = defaultdict(list)
        self.suffixes = defaultdict(lambda: defaultdict(list))
        for fields in (line.split() for path in paths for line in lines(path)):
            if len(fields) < 5 or fields[0] not in ("PFX", "SFX"):
                continue
            kind, flag, cut, added, condition = fields[:5]
            added, _, further_flags = added.partition("/")
            cut, added = cut.strip("0"), added.strip("0")
            if kind == "PFX":
                self.prefixes[flag].append((cut, added, re.compile(condition)))
            else:
                self.suffixes[flag][cut].append((added, further_flags, re.compile(condition + "$")))

    def forms(self, word, flags, fits):
        """Stems that `fits` turns down are not followed up, which spares millions of forms."""
        for form in self.suffixed(word, flags, fits):
            yield form
            for flag in flags:
                for cut, added, condition in self.prefixes[flag]:
                    if condition.match(form):
                        yield added + form.removeprefix(cut)

    def suffixed(self, word, flags, fits):
        yield word
        for flag in flags:
            for cut, rules in self.suffixes[flag].items():
                if word.endswith(cut) and fits(stem := word.removesuffix(cut)):
                    for added, further_flags, condition in rules:
                        if condition.search(word):
                            yield from self.suffixed(stem + added, further_flags, fits)


def spellable_words(language, wheels):
    """In capitals, with their accents."""
    possible = set().union(*map(selections, wheels))
    longest = max(map(len, wheels))
    affixes = Affixes(path for path in sources(language) if path.suffix == ".aff")

    def fits(text):
        return len(text) <= longest and letters(text) in possible

    forms = (form for word, flags in entries(language) for form in affixes.forms(word, flags, fits))
    return {upper(form) for form in forms if len(form) >= MIN_LETTERS and fits(form)}
