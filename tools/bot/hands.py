"""What the bot can see and do, at a person's pace."""

from typing import NamedTuple

from driver import Failure

BONES, POOP, PRINTS, TINS, FOOD = "gamemoney03", "gamemoney04", "gamemoney06", "gamemoney07", "gamemoney02"

PAUSE_SECONDS = 0.4  # between two moves
LIST_SCROLLS = 20
LIST_MIDDLE, LIST_REACH = 520, 160  # a row within this reach is in view, so scrolling would not help
SCROLL_DOWN, SCROLL_UP = "drag 200 400 200 650", "drag 200 650 200 400"
MOST_POPUPS = 60
# The buttons that lead out of a popup, where the back key will not do.
WAYS_OUT = {
    "scene_common_popup": ("name_button_left",),
    "scene_dig_popup": ("name_dig_image_2", "name_button_left", "name_button_close"),
}


class Dog(NamedTuple):
    level: int
    place: str


class Hands:
    def __init__(self):
        self.driver = None  # each visit has its own

    def ask(self, command):
        return self.driver.ask(command)

    def attempt(self, command):
        """The answer, or None when the screen does not allow the command."""
        try:
            return self.ask(command)
        except Failure:
            return None

    def clock(self):
        return int(self.ask("clock"))

    def money(self, money_id):
        return int(self.ask(f"money {money_id}"))

    def number(self, label):
        """None when the label is absent or shows a word, such as MAX."""
        digits = (self.attempt(f"text {label}") or "").replace(",", "")
        return int(digits) if digits.isdigit() else None

    def dogs(self):
        fields = (dog.split(":") for dog in self.ask("dogs").split())
        return [Dog(int(keycode.removeprefix("dog")), f"{x} {y}") for _, keycode, x, y in fields]

    def top_scene(self):
        return self.ask("scenes").rpartition(" ")[2]

    def wait(self, seconds=PAUSE_SECONDS):
        self.ask(f"wait {seconds}")

    def move(self, command):
        """Whether the move could be made."""
        is_made = self.attempt(command) is not None
        if is_made:
            self.wait()
        return is_made

    def tap(self, path):
        return self.move(f"tap {path}")

    def tap_in_list(self, row, button="name_button"):
        """Scrolls to the row first."""
        for _ in range(LIST_SCROLLS):
            if self.tap(f"{row}/{button}"):
                return True
            place = self.attempt(f"place {row}")
            height = int(place.split()[1]) if place else LIST_MIDDLE
            if abs(height - LIST_MIDDLE) < LIST_REACH:
                return False
            self.move(SCROLL_DOWN if height < LIST_MIDDLE else SCROLL_UP)
        return False

    def back_to(self, scene):
        """Turns down every offer, finishes a dig and closes every popup above the scene."""
        for _ in range(MOST_POPUPS):
            top = self.top_scene()
            if top == scene:
                return
            if not any(self.tap(button) for button in WAYS_OUT.get(top, ())):
                self.move("key back")
        raise Failure(f"there is no way from {self.top_scene()} back to {scene}")

    def close_menu(self, button):
        """An offer may have come up over the yard's menu."""
        self.back_to("scene_base")
        self.tap(button)
