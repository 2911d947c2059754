"""What a step is made of. A step is a module in steps/ whose jobs() yields one Job for each file it bakes."""

import csv
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Sequence

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
PACKAGES = ROOT / "node_modules"


@dataclass(frozen=True)
class Job:
    """Bakes build/assets/<output> from what make(*args) returns, bytes or text.

    It is done again when its arguments, the contents of its inputs or the module of `make` change, so
    `inputs` must name every other file that the result depends on, helper modules included. A Path among
    the arguments counts as an input. `make` runs in another process: it must be a module-level function.
    """

    output: str
    make: Callable[..., bytes | str]
    args: Sequence = ()
    inputs: Sequence[Path] = ()


class BakeError(Exception):
    """A fault in what we authored. It is shown as one line, without a stack trace."""


def relative(path):
    """The name of a file from the project's root, or in full when it lies outside."""
    return str(path.relative_to(ROOT) if path.is_relative_to(ROOT) else path)


def error_at(path, line, reason):
    return BakeError(f"{relative(path)}:{line}: {reason}")


def numbered_lines(path):
    """The lines of a text file with their numbers, without the blank ones and the # comments."""
    for number, raw in enumerate(path.read_bytes().splitlines(), 1):
        try:
            # Spreadsheets put a byte order mark before the first line.
            line = raw.decode("utf-8-sig")
        except UnicodeDecodeError:
            raise error_at(path, number, "the line is not in UTF-8") from None
        if line.strip() and not line.startswith("#"):
            yield number, line.strip()


def csv_rows(path, header):
    """The cells of each line below the header, with the line's number."""
    for index, (number, line) in enumerate(numbered_lines(path)):
        try:
            cells = next(csv.reader([line], strict=True))
        except csv.Error as error:
            raise error_at(path, number, error) from None
        if index == 0:
            if cells != header:
                raise error_at(path, number, f"the header must be {','.join(header)}")
        elif len(cells) != len(header):
            raise error_at(path, number, f"{len(cells)} columns, not {len(header)} (quote a text that has a comma)")
        else:
            yield number, cells
