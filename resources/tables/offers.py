"""The coupons that are hidden around the game, and the products of the shop."""

from tables.common import BONES, FOOT_PRINTS, POOP, TINS, icon, write_table

# The screens name their coupons by keycode. The entry field types capitals only.
COUPONS = {
    "coupon01": ("GOODDOG", POOP, 20),
    "coupon02": ("WAGWAG", POOP, 10),
    "coupon03": ("JAMJAR", POOP, 30),
    "coupon04": ("WETNOSE", TINS, 15),
    "coupon05": ("BIGBONE", BONES, 2000),
    "coupon06": ("WELLDONE", POOP, 10),
    "coupon07": ("ODDSOCK", POOP, 25),
    "coupon08": ("HELLOPUP", POOP, 10),
    "coupon09": ("BELLYRUB", TINS, 15),
    "coupon19": ("ZOOMIES", FOOT_PRINTS, 5000),
    "coupon21": ("SEADOG", TINS, 25),
    "coupon23": ("UNDERBOWL", POOP, 50),
    "coupon26": ("SQUIRREL", POOP, 15),
    "coupon27": ("NAPTIME", TINS, 20),
    "coupon28": ("PUDDLE", POOP, 15),
    "coupon29": ("WALKIES", FOOT_PRINTS, 3000),
    "kwplmi03": ("DRESSUP", POOP, 20),
}

# Kind, name, text, icon, price in cents, money, amount.
PRODUCTS = [
    ("startkit", "Welcome Hamper", "Everything a new yard needs.", "startkit", 299, POOP, 400),
    ("pack", "Pocket of Poop", "Golden, and quite dry.", "poop", 99, POOP, 100),
    ("pack", "Barrow of Poop", "Mind the corners.", "poop", 499, POOP, 600),
    ("pack", "Bag of Bones", "A light lunch for forty.", "bones", 99, BONES, 100_000),
    ("pack", "Whole Dinosaur", "The museum will never notice.", "bones", 499, BONES, 1_000_000),
    ("pack", "Muddy Doormat", "Paw prints, barely used.", "feet", 99, FOOT_PRINTS, 100_000),
    ("pack", "Ruined Carpet", "It used to be white.", "feet", 499, FOOT_PRINTS, 1_000_000),
]


def coupon_rows():
    for keycode, (code, money, amount) in COUPONS.items():
        yield {"keycode": keycode, "coupon_code": code, "reward_item": money, "reward_item_amount": amount}


def product_rows():
    for number, (kind, name, text, picture, price, money, amount) in enumerate(PRODUCTS, 1):
        yield {
            "keycode": f"product{number:02}",
            "type": kind,
            "name": name,
            "text": text,
            "icon": icon(picture),
            "store_cost": price,
            "exchange_item": money,
            "exchange_item_amount": amount,
        }


def build(assets):
    write_table(assets, "_coupon", coupon_rows())
    write_table(assets, "_store", product_rows())
