"""The upgrades of the field and of the stroll: what each level gives and what it costs."""

from dataclasses import dataclass

from tables.common import BONES, FOOT_PRINTS, FREE, POOP, icon, write_table
from tables.economy import bones, foot_prints, ramp, tidy
from tables.foods import FOODS


@dataclass(frozen=True)
class Upgrade:
    keycode: str
    kind: str
    name: str
    picture: str
    text: str
    money: str = FREE
    start: float = 0
    steps: tuple = ()  # (value, price) of level 1, 2, ...


def steps(values, prices):
    return tuple(zip(values, prices, strict=True))


def bone_steps(values, dog_levels, minutes, bend=1.0):
    """Steps meant to be bought between two dog levels, each after a wait between two numbers of minutes."""
    count = len(values)
    return steps(values, map(bones, ramp(*dog_levels, count, bend), ramp(*minutes, count)))


def foot_steps(values, dog_levels, strolls):
    count = len(values)
    return steps(values, map(foot_prints, ramp(*dog_levels, count), ramp(*strolls, count)))


def poop_steps(values, first_price, last_price):
    return steps(values, map(tidy, ramp(first_price, last_price, len(values), bend=1.3)))


def tenths(first, last, step):
    return [value / 10 for value in range(first, last + step, step)]


# A value of 0 is shown as "None". Half a level names the first food all the same, since the fraction is dropped.
FIRST_FOOD = 0.5

# A yard can fill up with dogs that are all different. Its last step leaves room for one of every level and more,
# and each step is cheap for such a yard, so the player is never stuck.
YARD_SIZES = range(6, 46)

FIELD = [
    Upgrade("aditem01", "aditem1", "Double Bones", "double_bones", "Twice the bones for 5 minutes"),
    Upgrade("aditem02", "aditem2", "Free Golden Poop", "free_poop", "A video pays 4 golden poop"),
    Upgrade("item01", "maxdog", "Bigger Yard", "yard", "Dogs that fit in the yard", BONES, 5,
            bone_steps(YARD_SIZES, dog_levels=(3, 36), minutes=(0.3, 4))),
    Upgrade("item02", "gaintime", "Busy Noses", "bone_clock", "Time to find bones", BONES, 5.0,
            bone_steps(tenths(49, 20, -1), dog_levels=(3, 38), minutes=(0.4, 8), bend=1.2)),
    Upgrade("item03", "maxfood", "Deep Pantry", "pantry", "Meals kept in stock", BONES, 5,
            bone_steps(range(6, 36), dog_levels=(3.5, 36), minutes=(0.4, 4), bend=1.2)),
    Upgrade("item04", "foodtime", "Quick Kitchen", "food_clock", "Time to cook one meal", BONES, 7.0,
            bone_steps(tenths(68, 20, -2), dog_levels=(3.5, 38), minutes=(0.6, 10), bend=1.2)),
    Upgrade("item05", "foodupgrade", "Tastier Food", "recipe", "Better food calls better dogs", BONES, FIRST_FOOD,
            bone_steps(range(1, len(FOODS)), dog_levels=(5.5, 39), minutes=(1.5, 32))),
    Upgrade("item06", "giftsled", "Gift Sled", "gift", "Brings a golden poop every", POOP, 0,
            poop_steps(range(240, 59, -20), 5, 60)),
    Upgrade("item07", "fever", "Howling", "howl", "A bone-raining concert every", POOP, 0,
            poop_steps(range(180, 59, -10), 8, 60)),
    Upgrade("item08", "relax", "Auto Merge", "auto_merge", "Merges a pair for you every", POOP, 0,
            poop_steps([20, 16, 13, 11, 9, 7, 6, 5, 4, 3, 2], 15, 90)),
    Upgrade("item09", "autofood", "Auto Feeder", "auto_food", "Serves a meal for you every", POOP, 0,
            poop_steps([20, 16, 13, 11, 9, 7, 6, 5, 4, 3, 2], 15, 90)),
    Upgrade("item11", "autofever", "Encore", "auto_howl", "Howling starts by itself", POOP, 0, ((1, 60),)),
    Upgrade("item12", "stopdog", "Stay!", "stay", "A switch to keep dogs still", POOP, 0, ((1, 20),)),
    Upgrade("item13", "stopfusion", "Just Friends", "no_merge", "A switch to stop all merging", POOP, 0, ((1, 10),)),
    Upgrade("item17", "crossgod", "Lucky Merge", "lucky_merge", "Chance to skip a level", POOP, 0,
            poop_steps([percent / 100 for percent in range(2, 16)], 20, 120)),
]

STROLL = [
    Upgrade("aditem03", "aditem3", "Double Paw Prints", "double_feet", "A video doubles one stroll"),
    Upgrade("aditem04", "aditem4", "Free Golden Poop", "free_poop", "A video pays 4 golden poop"),
    Upgrade("item21", "walk_maxdog", "Extra Leash", "leash", "Dogs that come along", FOOT_PRINTS, 3,
            foot_steps(range(4, 16), dog_levels=(5, 36), strolls=(1, 6))),
    Upgrade("item22", "walk_speed", "Zoomies", "speed", "Speed of the pack", FOOT_PRINTS, 180,
            foot_steps(range(190, 421, 10), dog_levels=(3, 36), strolls=(0.6, 4))),
    Upgrade("item23", "maxsole", "Muddy Paws", "feet_clock", "Time between paw prints", FOOT_PRINTS, 2.5,
            foot_steps(tenths(24, 6, -1), dog_levels=(4, 38), strolls=(0.8, 6))),
    Upgrade("item24", "navigation", "Keen Nose", "compass", "Time to sniff out a box", FOOT_PRINTS, 4.0,
            foot_steps(tenths(35, 5, -5), dog_levels=(5, 26), strolls=(1, 3))),
    Upgrade("item25", "treasureage", "Treasure Trail", "box", "Boxes on every stroll", POOP, 1,
            poop_steps(range(2, 7), 15, 120)),
    Upgrade("item26", "electrodog", "Electro Dog", "electro", "Catch him for extra time", POOP, 0,
            poop_steps(range(3, 11), 15, 70)),
    # The value divides a period, so even the level at which no piper appears holds 1.
    Upgrade("item27", "pipefiredog", "Piper Dog", "piper", "Catch her for more prints", POOP, 1,
            poop_steps(tenths(15, 50, 5), 15, 70)),
    Upgrade("item28", "walk_relax", "Dog Walker", "auto_stroll", "Finish a stroll with one tap", POOP, 0, ((1, 80),)),
]


def info_row(upgrade):
    return {
        "keycode": upgrade.keycode,
        "type": upgrade.kind,
        "name": upgrade.name,
        "text": upgrade.text,
        "icon": icon(upgrade.picture),
        "cost_type": upgrade.money,
    }


def level_rows(upgrade):
    for level, (value, price) in enumerate([(upgrade.start, 0), *upgrade.steps]):
        keycode = f"{upgrade.kind}_{level:02}"
        yield {"keycode": keycode, "type": upgrade.kind, "item_level": level, "state": value, "cost": price}


def build(assets):
    for suffix, upgrades in (("", FIELD), ("2", STROLL)):
        write_table(assets, f"_item_info{suffix}", map(info_row, upgrades))
        write_table(assets, f"_item_upgrade{suffix}", (row for upgrade in upgrades for row in level_rows(upgrade)))
