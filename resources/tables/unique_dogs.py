"""The five tables of the unique dogs: the dogs, their unlocks, the ways to adopt them, their skills and levels."""

from datetime import date, timedelta
from typing import Callable, NamedTuple

from tables.common import BONES, FOOT_PRINTS, POOP, TINS, icon, write_table
from tables.economy import foot_income, income, tidy
from tables.unique_cast import TRICKS, UNIQUE_DOGS

SKILL_LEVELS = range(1, 11)

# The video comes first: the adoption screen runs its countdown in the first row.
TAKE_CONDITIONS = [
    ("take_movie", "movie", 0, 20, "video", "Watch a film together."),
    ("take_tins", TINS, 5, 10, "tins", "The way to a dog's heart."),
    ("take_poop", POOP, 5, 10, "poop", "Everyone likes shiny things."),
]


class Trick(NamedTuple):
    """What a basic skill pays. It pays at every touch without limit, so it never pays one of the scarce moneys."""

    money: str
    picture: str
    worth: Callable  # what an ordinary dog of a given level pays


FETCH = Trick(BONES, "bones", income)
DANCE = Trick(FOOT_PRINTS, "feet", foot_income)

# The dogs whose passive skill concerns the stroll or its paw prints dance; the others fetch.
STROLL_PASSIVES = {2, 7, 14, 16, 17, 18, 21, 22, 24, 29}


def keycode_of(dog):
    return f"unique_dog_type{dog.number}"


def basic_skill_of(dog):
    return f"unique_dog_basic_type{dog.number}"


def passive_skill_of(dog):
    return f"unique_dog_passive_type{dog.passive.number}"


def trick_of(dog):
    return DANCE if dog.passive.number in STROLL_PASSIVES else FETCH


def birthday(place):
    """One every eleven days, so that the parties are spread over the year."""
    day = date(2001, 1, 1) + timedelta(days=11 * place)
    return f"{day.day} {day:%b}"


def dog_row(place, dog):
    picture = f"unique{dog.number:02}"
    return {
        "keycode": keycode_of(dog),
        "name": dog.name,
        "name_secret": dog.rumour,
        "text": dog.text,
        "dog_no": f"U{place}",
        "dog_date": birthday(place),
        "dog_cm": str(dog.cm),
        "dog_kg": dog.kg,
        "iconA": picture + "a",
        "iconB": picture + "b",
        "iconC": picture + "c",
        "icon_image_off": icon(picture + "_off"),
        "icon_image_on": icon(picture + "_on"),
        "open_quest": keycode_of(dog) + "_open",
        "take_point": 10 * (dog.stage - 4),
        "take_condition": [keycode for keycode, *_ in TAKE_CONDITIONS],
        "basic_skill": basic_skill_of(dog),
        "passive_skill": passive_skill_of(dog),
    }


def unlock_row(dog):
    return {
        "keycode": keycode_of(dog) + "_open",
        "description": dog.unlock.text.format(f"{dog.unlock.count:,}"),
        "quest_type": f"unlock_type{dog.number}",
        "quest_count": dog.unlock.count,
        "active_unique_dog": keycode_of(dog),
    }


def take_condition_rows():
    for order, (keycode, kind, price, points, picture, text) in enumerate(TAKE_CONDITIONS, 1):
        yield {
            "keycode": keycode,
            "order": order,
            "condition_type": kind,
            "cost_count": price,
            "reward_point": points,
            "icon": icon(picture),
            "description": text,
        }


def skill_rows(dog):
    def row(keycode, name, text, value, picture):
        return {
            "keycode": keycode,
            "skill_name": name,
            "description": text,
            "skill_info": text,
            "value": value,
            "icon": icon(picture),
        }

    trick, passive = trick_of(dog), dog.passive
    effect = passive.text.format(f"{passive.value:,}", percent=f"{passive.value / 100:g}%")
    yield row(basic_skill_of(dog), *TRICKS[dog.number], trick.money, trick.picture)
    yield row(passive_skill_of(dog), passive.name, effect, str(passive.value), passive.picture)


def skill_level_rows(dog):
    """A touch pays a quarter of an ordinary dog's drop, and each skill level keeps up with one more dog level."""
    for level in SKILL_LEVELS:
        yield {
            "keycode": f"{basic_skill_of(dog)}_lv{level}",
            "skill_type": basic_skill_of(dog),
            "skill_level": level,
            "reward_count": tidy(trick_of(dog).worth(dog.stage + level - 1) / 4),
            "cost_type": TINS,
            "cost_count": tidy(level * (2 + dog.stage / 5)),
        }


def build(assets):
    write_table(assets, "_unique_dog", (dog_row(place, dog) for place, dog in enumerate(UNIQUE_DOGS, 1)))
    write_table(assets, "_unique_dog_open", map(unlock_row, UNIQUE_DOGS))
    write_table(assets, "_unique_dog_take_condition", take_condition_rows())
    write_table(assets, "_unique_dog_skill", (row for dog in UNIQUE_DOGS for row in skill_rows(dog)))
    write_table(assets, "_unique_dog_skill_levelup", (row for dog in UNIQUE_DOGS for row in skill_level_rows(dog)))
