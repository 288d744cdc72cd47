"""Runs the builders and brings the assets folder up to date with what they declare."""

import hashlib
import importlib
import json
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor
from os import cpu_count
from pathlib import Path

from .assets import Assets, ResourceError

BUILD_FUNCTION = re.compile(r"^def build\(assets\)", re.MULTILINE)


def build(sources, folder, cache):
    state_file = folder.with_suffix(".json")
    state = json.loads(state_file.read_text()) if state_file.exists() else {"stamp": None, "files": {}}
    stamp = _stamp(sources, Path(__file__).parent)
    if stamp == state["stamp"] and all((folder / path).exists() for path in state["files"]):
        return

    recipes = collect(sources)
    digests = {path: recipe.digest() for path, recipe in recipes.items()}
    stale = [path for path in recipes if state["files"].get(path) != digests[path] or not (folder / path).exists()]

    # Should this run fail halfway, the next must not trust the files that it was replacing.
    _save_state(state_file, None, state["files"] | dict.fromkeys(stale))
    for path in state["files"].keys() - recipes.keys():
        (folder / path).unlink(missing_ok=True)
    cache.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(cpu_count()) as pool:
        list(pool.map(lambda path: _make(recipes[path], folder / path, cache / digests[path]), stale))
    _save_state(state_file, stamp, digests)
    print(f"{len(stale)} of {len(recipes)} resources built")


def _save_state(file, stamp, files):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps({"stamp": stamp, "files": files}))


def _stamp(*folders):
    """A text that changes whenever a file below the folders does."""
    files = sorted(file for folder in folders for file in folder.rglob("*") if file.suffix != ".pyc" and file.is_file())
    facts = [(str(file), file.stat().st_mtime_ns, file.stat().st_size) for file in files]
    return hashlib.sha256(repr(facts).encode()).hexdigest()


def collect(sources):
    """The recipe of every file that the builders declare, by its path."""
    builders = [file for file in sorted(sources.rglob("*.py")) if BUILD_FUNCTION.search(file.read_text("utf-8"))]
    modules = [".".join(file.relative_to(sources).with_suffix("").parts) for file in builders]
    everything = Assets()
    with ProcessPoolExecutor(initializer=_import_from, initargs=(sources,)) as pool:
        for recipes in pool.map(_run_builder, modules):
            for path, recipe in recipes.items():
                everything.add(path, recipe)
    return everything.recipes


def _import_from(sources):
    sys.path.insert(0, str(sources))


def _run_builder(module):
    assets = Assets()
    importlib.import_module(module.removesuffix(".__init__")).build(assets)
    return assets.recipes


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
