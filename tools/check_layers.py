#!/usr/bin/env python3
"""Checks that each folder of src/ includes only itself and the layers before it."""

import re
import sys
from pathlib import Path

LAYERS = [
    ["engine"],
    ["core"],
    ["platform"],
    ["data"],
    ["model", "progress"],
    ["net"],
    ["account"],
    ["save"],
    ["nodes"],
    ["ui"],
    ["scenes"],
    ["app"],
    ["server"],
    ["desktop"],
]
RANKS = {folder: rank for rank, layer in enumerate(LAYERS) for folder in layer}

INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]')
MEDIA_HEADER = re.compile(r"SDL|GLES|GL/|EGL/|ft2build|freetype")
MEDIA_FOLDERS = ("engine", "desktop")


def fault_of(folder, header):
    """Why a file of the folder may not include the header, or None."""
    if ".." in Path(header).parts:
        return "headers are named from the root of src/"
    if MEDIA_HEADER.match(header) and folder not in MEDIA_FOLDERS:
        return "SDL, GL and FreeType belong in engine/ and desktop/"
    other = header.split("/")[0]
    if RANKS.get(other, -1) > RANKS[folder]:
        return f"{folder}/ may not depend on {other}/"
    return None


def faults(source_root):
    for file in sorted(source_root.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        folder = file.relative_to(source_root).parts[0]
        if folder not in RANKS:
            yield f"{file}: lies in no layer"
            continue
        for number, line in enumerate(file.read_text("utf-8").splitlines(), 1):
            if (include := INCLUDE.match(line)) and (fault := fault_of(folder, include[1])):
                yield f"{file}:{number}: {include[1]}: {fault}"


if __name__ == "__main__":
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "src"
    sys.exit("\n".join(faults(root)) or 0)
