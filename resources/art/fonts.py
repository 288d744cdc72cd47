"""Places the free fonts at the paths that the game asks for."""

import subprocess

FONTS = {
    "fonts/JingDianZhongYuanJian.ttf": "Quicksand:bold",
    "fonts/fallback.ttf": "DejaVu Sans:bold",
    "fonts/fallback_cjk.ttf": "Droid Sans Fallback",
}


def _installed_file(pattern):
    """Asks fontconfig, which answers with some other font rather than fail."""
    match = subprocess.run(["fc-match", "--format=%{family}\n%{file}", pattern], capture_output=True, text=True)
    family, _, file = match.stdout.partition("\n")
    wanted = pattern.split(":")[0]
    if wanted not in family:
        raise FileNotFoundError(f"the font {wanted} is not installed")
    return file


def build(assets):
    for path, pattern in FONTS.items():
        assets.copy(path, _installed_file(pattern))
