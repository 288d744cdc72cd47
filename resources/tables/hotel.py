"""The hotel's extensions and the skills of its copy machine."""

from typing import NamedTuple

from tables.common import BONES, FOOT_PRINTS, POOP, icon, write_table
from tables.economy import bones, foot_prints, ramp

FIRST_ROOMS = 5
EXTENSIONS = 15

# Chances and shares of time are in ten-thousandths.
SURE = 10000
BEST_SUCCESS_BONUS = 1500


def copy_seconds(level):
    """A copy of the best dog is a whole level gained, so it takes about as long as a casual player needs for one."""
    return 60 * max(1, round(level**2.4 / 3))


def copy_chances(level):
    """The chances of a true copy and of a dog one level lower. Even with the best bonus they never pass `SURE`."""
    success = 8000 - 125 * (level - 1)
    return success, SURE - BEST_SUCCESS_BONUS - success


class Chain(NamedTuple):
    stem: str
    title: str
    text: str
    picture: str
    money: str
    values: list
    prices: list  # of leaving each level but the last


CHAINS = [
    Chain("play_movie", "Intermission", "A video saves 20% of the wait.", "video", POOP, [2000], []),
    Chain("copy_success", "Clean Glass", "More copies come out right.", "copy_luck", BONES,
          range(0, BEST_SUCCESS_BONUS + 1, 100), [bones(level, minutes=6) for level in ramp(8, 36, 15)]),
    Chain("copy_tiem", "Warm Toner", "Every copy takes less time.", "copy_clock", FOOT_PRINTS,
          range(0, 3001, 200), [foot_prints(level, strolls=3) for level in ramp(8, 36, 15)]),
]


def chain_rows(chain):
    for level, value in enumerate(chain.values, 1):
        is_last = level == len(chain.values)
        yield {
            "keycode": f"{chain.stem}_lv{level}",
            "next_level": "" if is_last else f"{chain.stem}_lv{level + 1}",
            "skill_title": chain.title,
            "skill_text": chain.text,
            "skill_value": value,
            "require_asset_type": chain.money,
            "require_asset_count": 0 if is_last else chain.prices[level - 1],
            "icon": icon(chain.picture),
        }


def extension_row(level):
    return {
        "keycode": f"hotel{level:02}",
        "item_level": level,
        "state": FIRST_ROOMS + 2 * level,
        "require_asset_type": POOP,
        "require_asset_count": 10 * level,
    }


def build(assets):
    write_table(assets, "_hotel_upgrade", map(extension_row, range(EXTENSIONS + 1)))
    write_table(assets, "_copy_machin_upgrade", (row for chain in CHAINS for row in chain_rows(chain)))
