"""The bot's record of its play, printed as it goes."""

from collections import Counter
from itertools import pairwise

from bot.hands import BONES, POOP, PRINTS, TINS

OPENING_SECONDS = 15 * 60


def as_time(seconds):
    return f"{seconds // 3600}:{seconds // 60 % 60:02}:{seconds % 60:02}"


class Diary:
    def __init__(self, is_verbose):
        self.is_verbose = is_verbose
        self.seconds = 0  # of play, over all visits
        self.level = 0
        self.counts = Counter()
        self.upgrade_times = []

    def write(self, text):
        print(f"{as_time(self.seconds):>9}  {text}", flush=True)

    def count(self, what):
        self.counts[what] += 1

    def note_upgrade(self, name):
        self.count("upgrades")
        self.upgrade_times.append(self.seconds)
        if self.is_verbose:
            self.write(f"    {name}")

    def note_level(self, level):
        if level > self.level:
            self.level = level
            self.write(f"level {level}")

    def note_day(self, day, hands):
        moneys = {"bones": BONES, "poop": POOP, "prints": PRINTS, "tins": TINS}
        purse = ", ".join(f"{hands.money(money):,} {name}" for name, money in moneys.items())
        deeds = ", ".join(f"{count} {what}" for what, count in sorted(self.counts.items()))
        self.write(f"day {day} ends with {purse}; so far {deeds}")

    def note_opening(self):
        times = [time for time in self.upgrade_times if time <= OPENING_SECONDS]
        end = min(self.seconds, OPENING_SECONDS)
        longest = max(later - earlier for earlier, later in pairwise([0, *times, end]))
        self.write(f"the first quarter of an hour had {len(times)} upgrades, at most {longest} s apart")
