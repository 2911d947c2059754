"""The puzzle tables, and the pictures that the puzzles name.

settings/BBDD/BBDD.json is {"ModifiedBBDD_Time": 0, "Tables": [...]}. The time is always 0, so that the same sources
bake the same bytes. Every table has a "Kind", a "Table_Name" and, by its kind:

    DicTable_BBDD         "Language", "Words": one text, its rows parted by spaces and sorted by WORD. A row is
                          WORD=WORD_ORIG, or WORD alone when the two are the same: "ETAT=ÉTAT TAS". As tens of
                          thousands of objects they would be most of the game's start-up time.
    LevelWordsTable_BBDD  "Language", "listWords": [{"ID_LEVELPARAMETERS", "WORDS": "ÉTAT,TAS"}]
    CorvelTable_BBDD      "Language", "corvelLevelsList": [{"ID", "Word", "Image1", "Image2", "FreeChars",
                          "RandomChars"}]. The picture of key K is the sprite puzzle/K.
    ParamTable_BBDD       "LevelParameters_list": [{"ID", "ParentLevel"}]
    QuestTable_BBDD       "Quests_list": [{"ID", "Type", "Parent_Levels_Menu_ID", "Quest_Title_Key", "Quest_Desc_Key",
                          "Reward", "QuestParent", "Conditions": [{"ID", "Type", "Condition_Title_Key",
                          "Condition_Desc_Key", "Parameter1", "Parameter2"}]}]

Each of the six languages has the first three. Portuguese has no word levels, so two of its tables are empty.
"""

import json
import re
from pathlib import Path

import level_sources
import word_lists
from job import ASSETS, BakeError, Job, error_at, relative
from level_sources import LANGUAGES, WORD_LANGUAGES, plain, puzzles, word_levels, word_levels_path
from steps.settings import read_json
from steps.sprites import emoji_set, puzzle_job


def table(kind, name, **members):
    return {"Kind": kind, "Table_Name": name, **members}


def dictionary_table(language, levels):
    words = {word for level in levels.values() for word in level}
    if levels:
        words |= word_lists.spellable_words(language, [level[0] for level in levels.values()])
    # The game respells level words through this table, so a word that has no accents must keep its own row.
    spellings = {}
    for word in sorted(words, key=lambda word: (plain(word), word != plain(word), word)):
        spellings.setdefault(plain(word), word)
    text = " ".join(word if word == original else f"{word}={original}" for word, original in spellings.items())
    return table("DicTable_BBDD", f"DIC_{language}", Language=language, Words=text)


def word_table(language, levels):
    rows = [{"ID_LEVELPARAMETERS": level, "WORDS": ",".join(words)} for level, words in levels.items()]
    return table("LevelWordsTable_BBDD", f"WORDS_{language}", Language=language, listWords=rows)


def corvel_row(puzzle):
    for key in puzzle.pictures:
        if key not in emoji_set()["icons"]:
            raise error_at(level_sources.PUZZLES, puzzle.line, f'there is no picture named "{key}"')
    return {
        "ID": puzzle.id,
        "Word": puzzle.answer,
        "Image1": puzzle.pictures[0],
        "Image2": puzzle.pictures[1],
        "FreeChars": puzzle.given,
        "RandomChars": puzzle.fillers,
    }


def corvel_table(language):
    rows = [corvel_row(puzzle) for puzzle in puzzles(language)]
    return table("CorvelTable_BBDD", f"CORVEL_{language}", Language=language, corvelLevelsList=rows)


def order_path(language):
    return ASSETS / f"remote/LEVEL_ORDER_{language}.json"


def tile_sizes(language):
    return [len(re.split("[,:]", tile)) for tile in read_json(order_path(language))["LEVELS"].split(";")]


def parameter_table():
    """The tile of each level. One table serves every language, so all orders must have the same shape."""
    first, *others = LANGUAGES
    sizes = tile_sizes(first)
    for language in others:
        if tile_sizes(language) != sizes:
            raise BakeError(f"{relative(order_path(language))}: the tiles must be as many and as long as in {first}")
    tiles = [tile for tile, size in enumerate(sizes, 1) for _ in range(size)]
    rows = [{"ID": level, "ParentLevel": tile} for level, tile in enumerate(tiles, 1)]
    return table("ParamTable_BBDD", "PARAMETERS", LevelParameters_list=rows)


def condition(row):
    return {
        "ID": row.number("condition"),
        "Type": row["kind"],
        "Condition_Title_Key": row["condition_title"],
        "Condition_Desc_Key": row["condition_description"],
        "Parameter1": row.number("parameter1"),
        "Parameter2": row.number("parameter2"),
    }


def quest(rows):
    first = rows[0]
    return {
        "ID": first.number("id"),
        "Type": first["type"],
        "Parent_Levels_Menu_ID": first.number("tile"),
        "Quest_Title_Key": first["title"],
        "Quest_Desc_Key": first["description"],
        "Reward": first.number("reward"),
        "QuestParent": first.number("parent"),
        "Conditions": [condition(row) for row in rows],
    }


def puzzle_tables():
    tables = [parameter_table(), table("QuestTable_BBDD", "QUESTS", Quests_list=[*map(quest, level_sources.quests())])]
    for language in LANGUAGES:
        levels = word_levels(word_levels_path(language)) if language in WORD_LANGUAGES else {}
        tables += [corvel_table(language), word_table(language, levels), dictionary_table(language, levels)]
    return json.dumps({"ModifiedBBDD_Time": 0, "Tables": tables}, ensure_ascii=False, separators=(",", ":"))


def jobs():
    inputs = [Path(level_sources.__file__), Path(word_lists.__file__), level_sources.ACCENTS]
    inputs += [level_sources.PUZZLES, level_sources.QUESTS, *map(order_path, LANGUAGES)]
    for language in WORD_LANGUAGES:
        inputs += [word_levels_path(language), *word_lists.sources(language)]
    yield Job("settings/BBDD/BBDD.json", puzzle_tables, inputs=inputs)
    for key in sorted({key for language in LANGUAGES for puzzle in puzzles(language) for key in puzzle.pictures}):
        yield puzzle_job(key)
