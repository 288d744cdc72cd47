"""What all tables share: the money ids, the names of pictures and the form of a table file."""

BONES = "gamemoney03"
POOP = "gamemoney04"
FOOT_PRINTS = "gamemoney06"
TINS = "gamemoney07"
FREE = "none"


def write_table(assets, name, rows):
    """Declares the table `name`, such as "_dog". The game walks a table in byte order of its keycodes."""
    assets.json(f"json/{name}.json", {name: list(rows)})


def icon(name):
    return f"icon/ui_icon_{name}"


def dog_keycode(level):
    return f"dog{level:02}"


def food_picture(level):
    return f"food/food{level:02}"
