"""The local pages that the address settings name. Each source holds a page's body, which begins with its <h1>."""

import re
from pathlib import Path

from art.kit import palette as c

FOLDER = Path(__file__).parent

STYLE = f"""
html {{ background: {c.SAND}; }}
body {{ max-width: 36em; margin: 2em auto; padding: 1em 2em 2em; border: 3px solid {c.INK}; border-radius: 1.5em;
       background: {c.CREAM}; color: {c.INK}; font: 1.1em/1.5 Quicksand, sans-serif; }}
h1, h2, a {{ color: {c.BROWN}; }}
img {{ display: block; max-width: 70%; margin: auto; }}
"""


def _page(body):
    title = re.search(r"<h1>(.*?)</h1>", body)[1]
    head = f'<meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>{title}</title>'
    return (f'<!DOCTYPE html>\n<html lang="en">\n<head>{head}<style>{STYLE}</style></head>\n'
            f'<body>\n{body}</body>\n</html>\n')


def build(assets):
    for source in sorted(FOLDER.rglob("*.html")):
        assets.file(f"pages/{source.relative_to(FOLDER).as_posix()}", _page(source.read_text("utf-8")))
