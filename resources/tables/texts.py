"""The text table, merged from the files of resources/texts, and the messages for the server's result codes."""

import json
from pathlib import Path

from resource_build.assets import ResourceError

TEXTS_FOLDER = Path(__file__).parent.parent / "texts"

# The game takes these for "no text".
BLANKS = {"0", ".", " ", "NONE"}

UPDATE_NEEDED = "A newer version of the game is out. Please update to go on."
NETWORK_ERRORS = {
    -12345: "The server did not recognise this player. Please try again.",
    1001: "The server has tripped over its leash. Please try again later.",
    2003: "There is no account for this device yet.",
    8888: "The server's answer was chewed on the way. Please try again.",
    9998: "You are playing offline.",
} | dict.fromkeys(range(12501, 12507), UPDATE_NEEDED)


def read_pairs(file):
    """The keys and texts of one file as a list, in which a repeated key is still visible."""
    try:
        return json.loads(file.read_text("utf-8"), object_pairs_hook=list)
    except json.JSONDecodeError as error:
        raise ResourceError(f"texts/{file.name}: {error}") from None


def merge(files):
    texts, homes = {}, {}
    for file in files:
        for key, text in read_pairs(file):
            if key in homes:
                raise ResourceError(f'the text "{key}" is defined twice: in {homes[key]} and in {file.name}')
            if not isinstance(text, str) or BLANKS & {key, text}:
                raise ResourceError(f'texts/{file.name}: "{key}" needs a real key and a real text')
            texts[key], homes[key] = text, file.name
    return texts


def build(assets):
    texts = merge(sorted(TEXTS_FOLDER.glob("*.json")))
    rows = [{"Keycode": key, "Text": text} for key, text in sorted(texts.items())]
    assets.json("json/_texts_en.json", {"_texts": rows})
    errors = [{"Keycode": code, "Text": text, "Command": "none"} for code, text in NETWORK_ERRORS.items()]
    assets.json("json/_network_error_texts_en.json", {"_network_error_texts": errors})
