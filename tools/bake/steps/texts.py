"""Each feature keeps its texts in a table of its own; the game reads two, the framework's and its own."""

from job import ASSETS, Job, csv_rows, error_at, relative

HEADER = ["KEY", "EN", "ES", "FR", "DE", "PT", "RU"]


def table(paths):
    lines = [",".join(HEADER)]
    first_seen = {}
    for path in paths:
        for number, cells in csv_rows(path, HEADER):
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
