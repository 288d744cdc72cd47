"""The bot in the yard. It gives half of its bones to upgrades, cheapest first, and half to dogs from the shop."""

import random
from collections import defaultdict

from bot.hands import BONES, FOOD, POOP
from bot.upgrades import UpgradeList

# Rows of the upgrade list. The two switches that stop dogs from walking and from merging are of no use to a bot.
BONE_ROWS = range(3, 8)
POOP_ROWS = (8, 9, 10, 11, 12, 15)

SHOP_LAG_LEVELS = 6
SHOP_ROWS_COMPARED = 4
MISSION_ROWS = range(1, 9)
CHARGED_SKILLS = ("name_left_menu_icon_on_6", "name_left_menu_icon_on_7")
QUEST_PATIENCE_SECONDS = 20 * 60


class Yard:
    def __init__(self, hands, diary):
        self.hands = hands
        self.diary = diary
        self.upgrades = UpgradeList(hands, diary, {BONES: BONE_ROWS, POOP: POOP_ROWS})
        self.spent_on_dogs = 0
        self.quest_started = 0

    def free_places(self):
        """There are none while a popup is in the way."""
        dogs, places = (self.hands.attempt("text name_dog_money1") or "0/0").split("/")
        return int(places) - int(dogs)

    def feed(self):
        return self.hands.money(FOOD) > 0 and self.free_places() > 0 and self.hands.tap("name_push_button")

    def merge(self):
        """Drags the lowest dog that has a twin onto it."""
        places = defaultdict(list)
        for dog in self.hands.dogs():
            places[dog.level].append(dog.place)
        twins = [level for level in places if len(places[level]) > 1]
        if not twins:
            return False
        # A dog may stand behind another, or behind a button, so the two take turns to be picked up.
        first, second = random.sample(places[min(twins)], 2)
        return self.hands.move(f"drag {first} {second}")

    def use_skills(self):
        for skill in CHARGED_SKILLS:
            self.hands.tap(skill)

    def dig(self):
        if self.hands.tap("name_crater"):
            self.diary.count("digs")

    def buy_upgrades(self):
        if self.upgrades.is_worth_a_look() and self.hands.tap("name_menu_1"):
            self.upgrades.buy()
            self.hands.close_menu("name_menu_1_close")

    def buy_dogs(self):
        if self.dog_budget() <= 0 or self.free_places() < 2 or not self.hands.tap("name_right_menu_icon_2"):
            return
        while self.free_places() > 1 and self.buy_best_dog():
            pass
        self.hands.close_menu("name_menu_2_close")

    def dog_budget(self):
        return min(self.hands.money(BONES), self.upgrades.spent[BONES] - self.spent_on_dogs)

    def buy_best_dog(self):
        """A dog is worth two of the level below."""
        top = max(self.diary.level - SHOP_LAG_LEVELS, 1)
        levels = range(max(top - SHOP_ROWS_COMPARED, 0) + 1, top + 1)
        prices = {level: self.hands.number(f"name_store_group_{level}/name_price") for level in levels}
        if None in prices.values():
            return False
        level = min(prices, key=lambda level: prices[level] / 2**level)
        if prices[level] > self.dog_budget() or not self.hands.tap_in_list(f"name_store_group_{level}"):
            return False
        self.spent_on_dogs += prices[level]
        self.diary.count("dogs bought")
        return True

    def take_missions(self):
        if self.hands.attempt("place name_menu3_reddot") is None or not self.hands.tap("name_menu_3"):
            return
        for row in (f"name_mission_group_{number}" for number in MISSION_ROWS):
            while self.hands.attempt(f"place {row}/name_button") and self.hands.tap_in_list(row):
                self.diary.count("missions")
        self.hands.close_menu("name_menu_3_close")

    def tend_quest(self):
        """Takes a reward or a new quest. One that drags on, as those that ask for sharing do, is given up."""
        if not (self.hands.tap("name_quest_done_group/name_button") or self.hands.tap("name_topmenu_quest_icon")):
            return
        caption = self.hands.attempt("text name_button_right/name_text")
        if self.hands.attempt("place name_gauge_full"):
            self.hands.tap("name_button_right")
            self.diary.count("quests")
        elif caption == "Accept":
            self.hands.tap("name_button_right")
            self.quest_started = self.diary.seconds
        elif self.hands.attempt("place name_gauge") and self.has_tired_of_quest():
            self.hands.tap("name_button_left")
            self.hands.tap("name_button_right")
            self.diary.count("quests given up")

    def has_tired_of_quest(self):
        return self.diary.seconds - self.quest_started > QUEST_PATIENCE_SECONDS
