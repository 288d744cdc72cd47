"""The eight series of missions. Every level of a series pays the same, while its goal grows."""

from typing import NamedTuple

from tables.common import POOP, TINS, icon, write_table
from tables.economy import LEVELS, bones, ramp, tidy


class Series(NamedTuple):
    kind: str
    text: str
    picture: str
    money: str
    reward: int
    goals: list


def rising(first, last, count):
    return [tidy(goal) for goal in ramp(first, last, count, bend=1.5)]


SERIES = [
    # Level n of this series is met by owning the dog of level n; the game then counts 1.
    Series("newdog", "Meet a new dog", "new_dog", POOP, 3, [1 for _ in LEVELS]),
    Series("eatfood", "Serve food", "pantry", POOP, 3, rising(20, 1500, 40)),
    Series("gainbone", "Collect bones", "bones", POOP, 3, [bones(level, 1 + level / 2) for level in LEVELS[2:]]),
    Series("crossdog", "Merge dogs", "merge", POOP, 3, rising(10, 1500, 40)),
    Series("fever", "Hold a howling concert", "howl", TINS, 10, rising(1, 50, 25)),
    Series("relax", "Use Auto Merge", "auto_merge", TINS, 10, rising(10, 1000, 25)),
    Series("giftsled", "Open the gift sled", "gift", POOP, 3, rising(2, 50, 25)),
    Series("digging", "Dig for treasure", "dig", TINS, 10, rising(1, 30, 25)),
]


def info_row(number, series):
    return {
        "keycode": f"mission{number:02}",
        "type": series.kind,
        "text": series.text,
        "icon": icon(series.picture),
        "reward_item": series.money,
        "reward_item_amount": series.reward,
    }


def level_rows(series):
    for level, goal in enumerate(series.goals, 1):
        yield {"keycode": f"{series.kind}_{level:02}", "type": series.kind, "level": level, "value": goal}


def build(assets):
    write_table(assets, "_mission_info", (info_row(number, series) for number, series in enumerate(SERIES, 1)))
    write_table(assets, "_mission_data", (row for series in SERIES for row in level_rows(series)))
