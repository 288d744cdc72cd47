#!/usr/bin/env python3
"""Plays a new game by taps alone, one visit a day, and prints the play time at which each dog level is reached.

The bot is a steady but frugal player. It feeds, merges, digs, buys upgrades, dogs and costumes, takes missions and
quests, strolls and adopts unique dogs. It watches no video, enters no coupon, shares nothing and never uses the hotel.
"""

import argparse
import random
import sys
import tempfile
from datetime import datetime, timedelta
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.append(str(ROOT / "tests/play"))

from bot.diary import Diary
from bot.hands import Hands
from bot.outings import Strolls, court_unique_dog
from bot.yard import Yard
from driver import Driver, Failure

FIRST_DAY = datetime(2030, 1, 2, 18, 0, 0)
TOP_LEVEL = 40
TITLE_SECONDS = 3


class Bot:
    def __init__(self, diary):
        self.diary = diary
        self.hands = Hands()
        self.yard = Yard(self.hands, diary)
        strolls = Strolls(self.hands, diary)
        # What it does now and then, with the seconds between two turns.
        self.chores = {
            self.yard.use_skills: 10,
            self.yard.buy_upgrades: 10,
            self.yard.buy_dogs: 20,
            self.yard.dig: 30,
            self.yard.take_missions: 90,
            self.yard.tend_quest: 120,
            strolls.go: 300,
            lambda: court_unique_dog(self.hands, diary): 600,
        }
        self.due = dict(self.chores)

    def visit(self, driver, seconds):
        self.hands.driver = driver
        start = self.hands.clock() - self.diary.seconds
        end = self.diary.seconds + seconds
        self.arrive()
        while self.diary.seconds < end and self.diary.level < TOP_LEVEL:
            self.hands.back_to("scene_base")
            self.take_a_turn()
            self.diary.seconds = self.hands.clock() - start
            self.diary.note_level(max((dog.level for dog in self.hands.dogs()), default=0))

    def arrive(self):
        self.hands.wait(TITLE_SECONDS)
        while self.hands.top_scene() != "scene_base":
            if self.hands.top_scene() == "scene_post_popup":
                self.hands.tap("name_button_right")
            self.hands.move("key back")

    def take_a_turn(self):
        chore = min(self.due, key=self.due.get)
        if self.due[chore] <= self.diary.seconds:
            self.due[chore] = self.diary.seconds + self.chores[chore]
            chore()
        elif not (self.yard.feed() or self.yard.merge()):
            self.hands.wait(1)


def play(arguments, data_directory):
    random.seed(arguments.seed)
    diary = Diary(arguments.verbose)
    bot = Bot(diary)
    for day in range(1, arguments.days + 1):
        now = FIRST_DAY + timedelta(days=day - 1)
        options = ["--seed", str(arguments.seed + day), "--now", now.isoformat()]
        driver = Driver(arguments.build / "bin/tessel-drive", data_directory, options)
        bot.visit(driver, 60 * arguments.minutes)
        if day == 1:
            diary.note_opening()
        diary.note_day(day, bot.hands)
        driver.close()
        if diary.level == TOP_LEVEL:
            return


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=ROOT / "build/release", metavar="DIR")
    parser.add_argument("--data-dir", type=Path, metavar="DIR", help="an empty folder in which to keep the saves")
    parser.add_argument("--days", type=int, default=1, help="it stops sooner at the top level")
    parser.add_argument("--minutes", type=int, default=40, help="of play each day")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--verbose", action="store_true", help="print each upgrade too")
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="tessel-bot-") as folder:
        try:
            play(arguments, (arguments.data_dir or Path(folder) / "data").resolve())
        except Failure as failure:
            sys.exit(f"the bot is stuck: {failure}")


if __name__ == "__main__":
    main()
