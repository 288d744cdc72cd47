"""Brings the assets folder up to date with what the builders declare."""

import hashlib
import json
import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .assets import ResourceError
from .builders import collect, fingerprint


def build(sources, folder, cache):
    state_file = folder.with_suffix(".json")
    state = json.loads(state_file.read_text()) if state_file.exists() else {"stamp": None, "files": {}}
    stamp = _stamp(sources, Path(__file__).parent)
    present = {file.removeprefix(f"{folder}/") for file in _files_below(folder)}
    if stamp == state["stamp"] and present >= state["files"].keys():
        return

    recipes = collect(sources, memos=folder.with_suffix(".memos"))
    digests = {path: recipe.digest() for path, recipe in recipes.items()}
    stale = [path for path in recipes if state["files"].get(path) != digests[path] or path not in present]

    # Should this run fail halfway, the next must not trust the files that it was replacing.
    _save_state(state_file, None, state["files"] | dict.fromkeys(stale))
    for path in state["files"].keys() - recipes.keys():
        (folder / path).unlink(missing_ok=True)
    cache.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda path: _make(recipes[path], folder / path, cache / digests[path]), stale))
    _save_state(state_file, stamp, digests)
    print(f"{len(stale)} of {len(recipes)} resources built")


def _save_state(file, stamp, files):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps({"stamp": stamp, "files": files}))


def _files_below(folder):
    return {os.path.join(parent, name) for parent, _, names in os.walk(folder) for name in names}


def _stamp(*folders):
    """A text that changes whenever a file below the folders does."""
    files = sorted(file for folder in folders for file in _files_below(folder) if not file.endswith(".pyc"))
    return hashlib.sha256(repr([(file, fingerprint(file)) for file in files]).encode()).hexdigest()


def _make(recipe, target, cached):
    target.parent.mkdir(parents=True, exist_ok=True)
    if not recipe.commands:
        target.write_bytes(recipe.inputs[recipe.result])
        return
    if not cached.exists():
        _run_commands(recipe, target, cached)
    shutil.copyfile(cached, target)


def _run_commands(recipe, target, cached):
    with tempfile.TemporaryDirectory(dir=cached.parent) as scratch:
        for name, content in recipe.inputs.items():
            Path(scratch, name).write_bytes(content)
        for command in recipe.commands:
            run = subprocess.run(command, cwd=scratch, capture_output=True, text=True, errors="replace")
            if run.returncode != 0:
                raise ResourceError(f"{target.name}: {command[0]} failed: {(run.stderr or run.stdout).strip()}")
        Path(scratch, recipe.result).replace(cached)
