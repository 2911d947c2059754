"""The two weights of the game's typeface."""

from job import PACKAGES, Job

WEIGHTS = {"Black": "900Black", "Bold": "700Bold"}


def copy(path):
    return path.read_bytes()


def jobs():
    for name, weight in WEIGHTS.items():
        source = PACKAGES / "@expo-google-fonts/nunito" / weight / f"Nunito_{weight}.ttf"
        yield Job(f"fonts/Nunito-{name}.ttf", copy, [source])
