"""What a resource builder sees.

A builder is any module under resources/ with a function `build(assets)`. It only declares files, which is quick;
the slow work (rasterising, synthesising) is done afterwards, in parallel, and only for recipes that are new.
"""

import hashlib
import json
from dataclasses import dataclass
from pathlib import Path


class ResourceError(Exception):
    """A fault in the sources, reported as one plain line."""


@dataclass(frozen=True)
class Recipe:
    """How to make one file: the inputs are written into an empty folder, the commands run there and leave `result`."""

    inputs: dict[str, bytes]
    commands: tuple[tuple[str, ...], ...]
    result: str

    def digest(self):
        return hashlib.sha256(repr((sorted(self.inputs.items()), self.commands, self.result)).encode()).hexdigest()


def _as_bytes(content):
    return content.encode() if isinstance(content, str) else bytes(content)


class Assets:
    """The files that one builder declares. Paths are relative to the assets folder."""

    def __init__(self):
        self.recipes = {}

    def file(self, path, content):
        """A file of the given text or bytes."""
        self.command(path, {"content": content}, [], result="content")

    def json(self, path, value):
        self.file(path, json.dumps(value, ensure_ascii=False, separators=(",", ":")))

    def copy(self, path, source):
        self.file(path, Path(source).read_bytes())

    def png(self, path, svg):
        """An SVG text, rasterised at its own width and height."""
        self.command(path, {"in.svg": svg}, [["rsvg-convert", "in.svg", "-o", "out.png"]], result="out.png")

    def picture(self, name, svg):
        """A picture that the game asks for by name, such as "icon/ui_icon_dog01"."""
        self.png(f"image/{name}.png", svg)

    def command(self, path, inputs, commands, result):
        """A file that programs make; see Recipe. Several builders may declare a file if they declare it alike."""
        inputs = {name: _as_bytes(content) for name, content in inputs.items()}
        self.add(path, Recipe(inputs, tuple(tuple(map(str, command)) for command in commands), result))

    def add(self, path, recipe):
        if self.recipes.setdefault(path, recipe) != recipe:
            raise ResourceError(f"{path} is declared twice, with different contents")
