"""The shader files that the ShaderController asks for."""

from pathlib import Path

SOURCES = Path(__file__).parent

# The two fades differ only in how the controller drives them.
SECOND_NAMES = {"color_fade_in_out.fsh": "color_fade_out.fsh"}


def build(assets):
    for name in ("mvp.vsh", "no_mvp.vsh"):
        assets.copy(f"shader/{name}", SOURCES / "world.vsh")

    common = (SOURCES / "common.glsl").read_text()
    fragments = {source.name: source.name for source in SOURCES.glob("*.fsh")} | SECOND_NAMES
    for name, source in fragments.items():
        assets.file(f"shader/{name}", common + "\n" + (SOURCES / source).read_text())
