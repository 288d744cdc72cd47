"""Finds every scene among the layout modules and writes the files that UiLoader reads."""

import importlib
from pathlib import Path

from resource_build.assets import ResourceError

from layouts import gallery
from layouts.ui import actions
from layouts.ui.expansion import expand
from layouts.ui.scenes import Scene

FOLDER = Path(__file__).parent


def build(assets):
    scenes = find_scenes()
    _write_list(assets, "_ui_scene_list", [scene for scene in scenes if scene not in gallery.SCENES])
    _write_list(assets, "_ui_gallery_list", gallery.SCENES)  # which only tests read
    assets.json("json/_ui_action_set.json", {"_ui_action_set": actions.set_records()})
    assets.json("json/_ui_action_data.json", {"_ui_action_data": actions.step_records()})
    for scene in scenes:
        expansion = expand(scene)
        for name, records in expansion.layouts.items():
            assets.json(f"json/{name}.json", {"_scene": records})
        for name, svg in expansion.pictures.items():
            assets.picture(name, svg)


def _write_list(assets, name, scenes):
    assets.json(f"json/{name}.json", {name: [scene.record for scene in scenes]})


def find_scenes():
    """Every Scene that a module of this folder holds in a variable, by keycode."""
    scenes = {}
    for file in sorted(FOLDER.rglob("[!_]*.py")):
        module = importlib.import_module(".".join(file.relative_to(FOLDER.parent).with_suffix("").parts))
        for scene in vars(module).values():
            if isinstance(scene, Scene) and scenes.setdefault(scene.keycode, scene) is not scene:
                raise ResourceError(f"{scene.keycode} has two layouts")
    return [scenes[keycode] for keycode in sorted(scenes)]
