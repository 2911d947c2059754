"""Pictures: the icons and emoji that assets/sprites/*.txt list, and our own art.

A drawing may show an emoji or another drawing with <image href="emoji/coin"> or <image href="art/wheel">.
A colours.json beside drawings, {"variant": {"#old": "#new"}}, also makes each of them as <name>_<variant>.
"""

import base64
import functools
import io
import json
import re
import subprocess

from job import ASSETS, PACKAGES, BakeError, Job, error_at, numbered_lines, relative
from PIL import Image
from steps.settings import read_json

EMOJI = PACKAGES / "@iconify-json/fluent-emoji"
ICONS = PACKAGES / "@phosphor-icons/core/assets"
ICON_SIZE, EMOJI_SIZE, PUZZLE_SIZE = 128, 320, 640
EMBEDDED = re.compile(r'href="(emoji|art)/([^"]+)"')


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


def emoji_svg(name, size):
    name = emoji_set().get("aliases", {}).get(name, {}).get("parent", name)
    picture = emoji_set()["icons"].get(name)
    if not picture:
        raise BakeError(f'there is no emoji named "{name}"')
    box = f'{picture.get("width", 32)} {picture.get("height", 32)}'
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{size}" height="{size}" viewBox="0 0 {box}">{picture["body"]}</svg>'
    )


def emoji(name, size):
    return render(emoji_svg(name, size), name)


def icon(path):
    """White, so that the game can tint it."""
    svg = path.read_text().replace("currentColor", "#fff")
    return render(svg.replace("<svg ", f'<svg width="{ICON_SIZE}" height="{ICON_SIZE}" ', 1), path.name, lossless=True)


def art_path(name):
    return ASSETS / "art" / f"{name}.svg"


def embed(match):
    kind, name = match.groups()
    svg = emoji_svg(name, PUZZLE_SIZE) if kind == "emoji" else art_path(name).read_text(encoding="utf-8")
    return f'href="data:image/svg+xml;base64,{base64.b64encode(svg.encode()).decode()}"'


def art(path, colours):
    svg = re.sub(r"#[0-9A-Fa-f]{6}\b", lambda old: colours.get(old[0], old[0]), path.read_text(encoding="utf-8"))
    return render(EMBEDDED.sub(embed, svg), relative(path), lossless=True)


def art_jobs(path):
    sprite = path.relative_to(ASSETS).with_suffix("")
    embedded = EMBEDDED.findall(path.read_text(encoding="utf-8"))
    inputs = [art_path(name) if kind == "art" else EMOJI / "package.json" for kind, name in embedded]
    yield Job(f"sprites/{sprite}.webp", art, [path, {}], inputs)
    variants = path.with_name("colours.json")
    if variants.exists():
        for variant, colours in read_json(variants).items():
            yield Job(f"sprites/{sprite}_{variant}.webp", art, [path, colours], inputs)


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
        yield from art_jobs(path)
