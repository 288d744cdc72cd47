"""Runs the builders, remembering what each declared until a source that it used changes."""

import importlib
import multiprocessing
import os
import pickle
import re
import sys
from functools import partial
from pathlib import Path

from .assets import Assets

BUILD_FUNCTION = re.compile(r"^def build\(assets\)", re.MULTILINE)


def collect(sources, memos=None):
    """The recipe of every file that the builders declare, by its path. `memos` is a folder to remember them in."""
    builders = [file for file in sorted(sources.rglob("*.py")) if BUILD_FUNCTION.search(file.read_text("utf-8"))]
    modules = [".".join(file.relative_to(sources).with_suffix("").parts) for file in builders]
    everything = Assets()
    # A fresh process for each builder, so that the modules it has loaded are the ones it needs.
    with multiprocessing.Pool(maxtasksperchild=1) as pool:
        for recipes in pool.imap(partial(_declarations, sources, memos), modules):
            for path, recipe in recipes.items():
                everything.add(path, recipe)
    return everything.recipes


def fingerprint(path):
    """Changes when the file does, or when the folder gains or loses an entry."""
    if os.path.isdir(path):
        return sorted(os.listdir(path))
    if os.path.exists(path):
        status = os.stat(path)
        return status.st_mtime_ns, status.st_size
    return None


def _declarations(sources, memos, module):
    if memos is None:
        return _run(sources, module)[1]
    memo = memos / module
    if memo.exists():
        used, recipes = pickle.loads(memo.read_bytes())
        if all(fingerprint(path) == seen for path, seen in used.items()):
            return recipes
    used, recipes = _run(sources, module)
    memos.mkdir(parents=True, exist_ok=True)
    unfinished = memos / f"{module}~"
    unfinished.write_bytes(pickle.dumps((used, recipes)))
    unfinished.replace(memo)
    return recipes


def _run(sources, module):
    """The fingerprints of the project's files that the builder imported, read or listed, and its recipes."""
    touched = _watch_file_access()
    sys.path.insert(0, str(sources))
    assets = Assets()
    importlib.import_module(module.removesuffix(".__init__")).build(assets)

    imported = [getattr(loaded, "__file__", None) or "" for loaded in list(sys.modules.values())]
    ours = (str(sources), os.path.dirname(__file__))
    return {path: fingerprint(path) for path in {*touched, *imported} if path.startswith(ours)}, assets.recipes


def _watch_file_access():
    touched = set()

    def watch(event, arguments):
        if event not in ("open", "os.listdir", "os.scandir") or not isinstance(arguments[0], (str, Path)):
            return
        # Importing lists every folder on its way, and a new neighbour is no reason to run again.
        if "importlib" not in sys._getframe(1).f_code.co_filename:
            touched.add(os.path.abspath(arguments[0]))

    sys.addaudithook(watch)
    return touched
