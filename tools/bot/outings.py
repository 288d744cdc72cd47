"""The bot away from the yard's dogs: on strolls, in the costume room and among the unique dogs."""

from bot.hands import POOP, PRINTS, TINS
from bot.upgrades import UpgradeList

PRINT_ROWS = range(3, 7)
POOP_ROWS = (7,)  # more boxes; the bot does not chase the special dogs
ARROWS = ("name_navi_1", "name_navi_2")
FIRST_HEADING = "570 568"

UNIQUE_ROWS = range(1, 34)
TINS_ROW = "name_group_2"


class Strolls:
    def __init__(self, hands, diary):
        self.hands = hands
        self.diary = diary
        self.upgrades = UpgradeList(hands, diary, {PRINTS: PRINT_ROWS, POOP: POOP_ROWS})
        self.dressed_up_to = 0

    def go(self):
        self.hands.wait(2)  # nobody leaves while a dog is on its way
        if not self.hands.tap("name_stroll_button"):
            return
        self.hands.wait(1)
        if not self.hands.ask("scenes").startswith("scene_stroll"):
            return
        for step in (self.walk, self.buy_upgrades, self.buy_costume):
            self.hands.back_to("scene_stroll")
            step()
        self.hands.back_to("scene_stroll")
        self.hands.tap("name_base_button")
        self.hands.wait(1)

    def walk(self):
        """Each stage has the pieces of its own costume set, so they take turns."""
        self.hands.tap("name_push_button")
        if self.hands.top_scene() != "scene_stroll_select_popup":
            return
        stage = f"name_parent_{self.diary.counts['strolls'] % 4 + 1}/name_start_button"
        if not self.hands.tap(stage):
            self.hands.tap("name_next_button")
            self.hands.tap(stage)
        self.hands.back_to("scene_stroll")
        self.follow_the_arrow()
        self.open_the_boxes()
        self.diary.count("strolls")

    def follow_the_arrow(self):
        heading = FIRST_HEADING
        while self.hands.top_scene() == "scene_stroll":
            for arrow in ARROWS:
                heading = self.hands.attempt(f"place {arrow}") or heading
            self.hands.ask(f"drag {heading} {heading}")

    def open_the_boxes(self):
        self.hands.wait()
        self.hands.move("key back")  # declines the extra time
        self.hands.wait()
        self.hands.tap("name_result_parent/name_button")
        while self.hands.tap("name_reward_parent/name_button"):
            self.diary.count("boxes")

    def buy_upgrades(self):
        if self.upgrades.is_worth_a_look() and self.hands.tap("name_menu_1"):
            self.upgrades.buy()

    def buy_costume(self):
        """Dresses the dogs in order, with prints to spare from the upgrades. Poop is kept for the skills."""
        level = self.dressed_up_to + 1
        if level > self.diary.level or not self.hands.tap("name_menu_2"):
            return
        self.hands.tap_in_list(f"name_dog_icon_{level}")
        # The sets take turns at being the one that is sold for prints.
        for _ in range((1 - level) % 4 + 1):
            self.hands.tap("name_dog_parent/name_right_page_button")
        price = self.hands.number("name_state_money/name_price")
        if price and price <= self.hands.money(PRINTS) and self.hands.tap("name_costume_buy_button"):
            self.hands.tap("name_equip_button")
            self.dressed_up_to = level
            self.diary.count("costumes bought")


def court_unique_dog(hands, diary):
    """Spends the tins on the first unique dog that has come out of hiding, and lets it out once it is adopted."""
    if hands.money(TINS) == 0 or not hands.tap("name_menu_2"):
        return
    hands.wait()
    hands.back_to("scene_gaevolution")
    rows = (f"name_group_{number}" for number in UNIQUE_ROWS)
    waiting = [row for row in rows if hands.attempt(f"text {row}/name_state_text") == "Making friends"]
    diary.counts["unique dogs waiting"] = len(waiting)
    if not waiting or not hands.tap_in_list(waiting[0]):
        return
    while f"{TINS_ROW}/" in hands.ask("buttons") and hands.tap(f"{TINS_ROW}/name_button"):
        pass
    if hands.tap("name_button_adopt") and hands.top_scene() != "scene_gaevolution_doing":
        hands.wait(1)
        hands.back_to("scene_gaevolution_complete")
        hands.tap("name_menu_done")
        diary.count("unique dogs")
