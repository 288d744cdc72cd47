"""The tables with a row for each dog or star: the dogs themselves, their copies, digs, costumes and shares."""

from tables.cast import DOGS, STARS
from tables.common import FOOT_PRINTS, FREE, POOP, dog_keycode, write_table
from tables.economy import LEVELS, SHOP_LAG_LEVELS, bones, foot_income, foot_prints, income, tidy
from tables.hotel import copy_chances, copy_seconds

# The shop offers the first dog from the very start, not only to players who are six levels above it.
FIRST_DOG_PRICE = (25, 15)

COSTUME_SETS = ["school", "summer", "ghost", "fairytale"]


def shop_price(level):
    """The price of the first purchase and its rise with each further one."""
    if level == 1:
        return FIRST_DOG_PRICE
    price = bones(level + SHOP_LAG_LEVELS, minutes=0.35)
    return price, tidy(price / 5)


def dog_row(level, dog):
    keycode = dog_keycode(level)
    price, rise = shop_price(level)
    return {
        "keycode": keycode,
        "level": level,
        "name": dog.name,
        "name_secret": dog.rumour,
        "text": dog.text,
        "dog_no": str(level),
        "dog_date": dog.birthday,
        "dog_cm": str(dog.cm),
        "dog_kg": str(dog.kg),
        "star_code": next(number for number, star in enumerate(STARS, 1) if dog in star.dogs),
        "iconA": keycode + "a",
        "iconB": keycode + "b",
        "iconC": keycode + "c",
        "gain_bone": income(level),
        "gain_sole": foot_income(level),
        "cost_bone": price,
        "add_cost": rise,
    }


def star_row(number, star):
    keycode = f"star{number:02}"
    return {
        "keycode": keycode,
        "number": number,
        "name": star.name,
        "date": star.found,
        "text": star.text,
        "icon": f"star/{keycode}",
    }


def copy_row(level, dog):
    success, lesser_failure = copy_chances(level)
    return {
        "keycode": dog_keycode(level),
        "copy_time": copy_seconds(level),
        "success_rate": success,
        "fail_rate": lesser_failure,
        "description": [dog.in_copier],
    }


def dig_row(level):
    """A video pays from three times the least amount up to the most, so the most is five times the least."""
    least = {"bone": tidy(30 * income(level)), "shit": 2 + level // 10, "can": 4 + level // 4}
    row = {"keycode": f"dig{level:02}", "level": level}
    for find, amount in least.items():
        row |= {f"{find}1": amount, f"{find}2": 5 * amount}
    return row


def costume_price(keycode, set_number, level):
    """Each dog has two costumes to piece together, one for foot prints and one for poop; which is which rotates."""
    match (set_number + level) % 4:
        case 0:
            return POOP, 10 + level
        case 2:
            return FOOT_PRINTS, foot_prints(level + 2, strolls=2)
        case _:
            return f"{keycode}_piece", 2 + level // 12


def costume_rows(level):
    def row(keycode, kind, item, amount):
        return {"keycode": keycode, "type": kind, "level": level, "exchange_item": item, "exchange_item_amount": amount}

    yield row(f"costume0_{level:02}", "plain", FREE, 0)
    for set_number, kind in enumerate(COSTUME_SETS, 1):
        keycode = f"costume{set_number}_{level:02}"
        yield row(keycode, kind, *costume_price(keycode, set_number, level))


def share_row(kind, subject, title, picture):
    return {
        "keycode": f"share_{subject['keycode']}",
        "type": kind,
        "target": subject["keycode"],
        "title": title,
        "text": subject["text"],
        "image_url": f"{picture}.png",
    }


def build(assets):
    dogs = [dog_row(level, dog) for level, dog in zip(LEVELS, DOGS, strict=True)]
    stars = [star_row(number, star) for number, star in enumerate(STARS, 1)]
    shares = [share_row("dog", dog, f"Meet {dog['name']}!", f"dog/{dog['iconA']}") for dog in dogs]
    shares += [share_row("star", star, f"Greetings from the {star['name']}!", star["icon"]) for star in stars]
    write_table(assets, "_dog", dogs)
    write_table(assets, "_star_text", stars)
    write_table(assets, "_share", shares)
    write_table(assets, "_copy_machin", map(copy_row, LEVELS, DOGS))
    write_table(assets, "_digging", map(dig_row, LEVELS))
    write_table(assets, "_costume", (row for level in LEVELS for row in costume_rows(level)))
