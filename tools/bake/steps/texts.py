"""Each feature keeps its texts in a table of its own; the game reads two, the framework's and its own."""

import csv

from job import ASSETS, Job, error_at, numbered_lines, relative

HEADER = ["KEY", "EN", "ES", "FR", "DE", "PT", "RU"]


def rows(path):
    for index, (number, line) in enumerate(numbered_lines(path)):
        cells = next(csv.reader([line]))
        if index == 0:
            if cells != HEADER:
                raise error_at(path, number, f"the header must be {','.join(HEADER)}")
        elif len(cells) != len(HEADER):
            raise error_at(path, number, f"{len(cells)} columns, not {len(HEADER)} (quote a text that has a comma)")
        else:
            yield number, cells


def table(paths):
    lines = [",".join(HEADER)]
    first_seen = {}
    for path in paths:
        for number, cells in rows(path):
            key = cells[0]
            if key in first_seen:
                raise error_at(path, number, f"{key} is already at {first_seen[key]}")
            first_seen[key] = f"{relative(path)}:{number}"
            # The game's format has no quoting: it reads a semicolon as a comma.
            lines.append(",".join(cell.replace(",", ";") for cell in cells))
    return "\n".join(lines) + "\n"


def jobs():
    texts = ASSETS / "texts"
    yield Job("texts/Localization_Template.csv", table, [sorted(texts.glob("framework/*.csv"))])
    yield Job("texts/Localization_Child.csv", table, [sorted(texts.glob("*.csv"))])
