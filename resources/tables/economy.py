"""The curves on which every price and reward is built.

Prices are written as waiting time: what a typical yard earns in so many minutes when its best dog has a given level.
Changing `income` therefore moves the whole economy without changing its pace.
"""

TOP_LEVEL = 40
LEVELS = range(1, TOP_LEVEL + 1)

# The dog shop sells the dogs that are this many levels below the player's best.
SHOP_LAG_LEVELS = 6


def tidy(amount):
    """The amount as a price tag would show it: two significant digits, and never less than 1."""
    whole = max(1, round(amount))
    return round(whole, 2 - len(str(whole)))


def income(level):
    """Bones of one drop. It grows more slowly than the merges double, so amounts stay readable up to the last dog."""
    return tidy(level**1.5 * 1.2 ** (level - 1))


def foot_income(level):
    return 2 * income(level)


def bones(level, minutes):
    """What a yard whose best dog has `level` earns in that time. Later yards hold more dogs, which drop faster."""
    best_drops_per_minute = 16 + 1.5 * level
    return tidy(income(level) * best_drops_per_minute * minutes)


def foot_prints(level, strolls):
    """What that many strolls bring home, boxes included, when the best dog has `level`."""
    best_prints_per_stroll = 20 + 2 * level
    return tidy(foot_income(level) * best_prints_per_stroll * strolls)


def ramp(first, last, count, bend=1.0):
    """`count` numbers from `first` to `last`. With a `bend` above 1 they linger near the first."""
    return [first + (last - first) * (step / (count - 1)) ** bend for step in range(count)]
