"""Pictures: the icons and emoji that assets/sprites/*.txt list, and our own art."""

import functools
import io
import json
import subprocess

from job import ASSETS, PACKAGES, BakeError, Job, error_at, numbered_lines, relative
from PIL import Image

EMOJI = PACKAGES / "@iconify-json/fluent-emoji"
ICONS = PACKAGES / "@phosphor-icons/core/assets"
ICON_SIZE, EMOJI_SIZE, PUZZLE_SIZE = 128, 320, 640


def render(svg, name, lossless=False):
    result = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise BakeError(f"{name}: {result.stderr.decode().strip()}")
    webp = io.BytesIO()
    Image.open(io.BytesIO(result.stdout)).convert("RGBA").save(webp, "WEBP", lossless=lossless, quality=86)
    return webp.getvalue()


@functools.cache
def emoji_set():
    return json.loads((EMOJI / "icons.json").read_bytes())


def emoji(name, size):
    name = emoji_set().get("aliases", {}).get(name, {}).get("parent", name)
    picture = emoji_set()["icons"].get(name)
    if not picture:
        raise BakeError(f'there is no emoji named "{name}"')
    box = f'{picture.get("width", 32)} {picture.get("height", 32)}'
    svg = (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{size}" height="{size}" viewBox="0 0 {box}">{picture["body"]}</svg>'
    )
    return render(svg, name)


def icon(path):
    """White, so that the game can tint it."""
    svg = path.read_text().replace("currentColor", "#fff")
    return render(svg.replace("<svg ", f'<svg width="{ICON_SIZE}" height="{ICON_SIZE}" ', 1), path.name, lossless=True)


def art(path):
    return render(path.read_text(encoding="utf-8"), relative(path), lossless=True)


def emoji_job(sprite, name, size):
    # The package's version stands for its hundred megabytes of pictures.
    return Job(f"sprites/{sprite}.webp", emoji, [name, size], [EMOJI / "package.json"])


def listed_job(path, number, sprite):
    kind, _, name = sprite.partition("/")
    if kind == "emoji":
        return emoji_job(sprite, name, EMOJI_SIZE)
    source = ICONS / (f"bold/{name}.svg" if name.endswith("-bold") else f"fill/{name}-fill.svg")
    if kind != "icon" or not source.exists():
        raise error_at(path, number, f"there is no {sprite}")
    return Job(f"sprites/{sprite}.webp", icon, [source])


def puzzle_job(key):
    return emoji_job(f"puzzle/{key}", key, PUZZLE_SIZE)


def jobs():
    for path in sorted((ASSETS / "sprites").glob("*.txt")):
        for number, sprite in numbered_lines(path):
            yield listed_job(path, number, sprite)
    for path in sorted((ASSETS / "art").rglob("*.svg")):
        yield Job(f"sprites/{path.relative_to(ASSETS).with_suffix('.webp')}", art, [path])
