#!/usr/bin/env python3
"""Plays scripts on tessel-drive, each in a fresh data directory. A script fails at its first failed line, when the
game ends badly, or when a resource was missing.

A line is a command of the driver, or one of these:

  @start [SAVE] [OPTIONS]   starts a new game, from saves/SAVE.json if one is named; implied before the first command
  @restart [OPTIONS]        closes it and starts it on the same data, an hour after the last start unless --now says
  @arrive                   runs on to the field, and closes the popups that greet the player with the back key
  @go-home                  finds a way back to the field from wherever the game is
  @tap-dog KEYCODE          taps a field dog of that kind
  @drag-dog KEYCODE X Y     drags a field dog of that kind to the point
  @merge KEYCODE            drags one field dog of that kind onto another
  @repeat COUNT COMMAND     runs the command that many times
  @note COMMAND             remembers the command's answer
  @expect COMMAND OP VALUE  OP: = != < <= > >= or, for a regular expression, ~ !~. VALUE may be noted or noted+N.
                            The command "kinds" answers the field dogs' keycodes, sorted.
  @exists PATTERN           some file of the data directory matches, as in outbox/*/*.png
  @picture NAME             writes NAME.png into the folder that --pictures names, if it names one
  @ended                    the game has quit by itself

Without a script it reads standard input, shows every answer and goes on after a failure: the way to take screenshots.
"""

import argparse
import operator
import random
import re
import subprocess
import sys
import tempfile
from datetime import datetime, timedelta
from pathlib import Path

from driver import Driver, Failure

FIRST_START = datetime(2030, 1, 2, 3, 4, 5)
BETWEEN_STARTS = timedelta(hours=1)
SEED = "1"
ARRIVAL_ROUNDS = 40
HOMEWARD_ROUNDS = 400

NUMBER_TESTS = {"<": operator.lt, "<=": operator.le, ">": operator.gt, ">=": operator.ge}
TEXT_TESTS = {
    "=": operator.eq,
    "!=": operator.ne,
    "~": lambda answer, pattern: re.search(pattern, answer),
    "!~": lambda answer, pattern: not re.search(pattern, answer),
}
EXPECTATION = re.compile(r"(.+?) (=|!=|<=?|>=?|!?~)(?: (.*))?")
NOTED = re.compile(r"noted([+-]\d+)?")
COMMENT = re.compile(r"(^|\s)#.*")


def number(text):
    try:
        return int(text.replace(",", ""))
    except ValueError:
        raise Failure(f'"{text}" is no number') from None


class Play:
    """One script's game, through all its restarts."""

    def __init__(self, build, data_directory, pictures=None):
        self.programs = build / "bin"
        self.data = data_directory
        self.pictures = pictures
        self.driver = None
        self.next_start = FIRST_START
        self.notes = {}

    def run(self, line):
        name, _, argument = line.partition(" ")
        if not self.driver and name != "@start":
            self.do_start("")
        if not name.startswith("@"):
            return self.ask(line)
        directive = getattr(self, "do_" + name[1:].replace("-", "_"), None)
        if not directive:
            raise Failure(f"there is no {name}")
        return directive(argument.strip()) or ""

    def close(self):
        driver, self.driver = self.driver, None
        if driver:
            driver.close()

    def ask(self, command):
        if command == "kinds":
            return " ".join(sorted(keycode for keycode, _ in self.dogs()))
        return self.driver.ask(command)

    def dogs(self):
        """The keycode and the "x y" of each."""
        fields = (dog.split(":") for dog in self.ask("dogs").split())
        return [(keycode, f"{x} {y}") for _, keycode, x, y in fields]

    def places_of(self, keycode, count):
        places = [place for kind, place in self.dogs() if kind == keycode]
        if len(places) < count:
            raise Failure(f"the field has {len(places)} of {keycode}")
        return " ".join(places[:count])

    def do_start(self, argument):
        if self.driver:
            self.data /= "next-player"
        self.do_restart(argument)

    def do_restart(self, argument):
        self.close()
        options = argument.split()
        save = options.pop(0) if options and not options[0].startswith("-") else None
        for option, default in (("--seed", SEED), ("--now", self.next_start.isoformat())):
            if option not in options:
                options += [option, default]
        now = options[options.index("--now") + 1]
        self.next_start = datetime.fromisoformat(now) + BETWEEN_STARTS
        if save and subprocess.run([self.programs / "tessel-write-saves", save, self.data, now]).returncode != 0:
            raise Failure(f"cannot write the starting save {save}")
        self.driver = Driver(self.programs / "tessel-drive", self.data, options)

    def do_arrive(self, _):
        for _ in range(ARRIVAL_ROUNDS):
            self.ask("wait 0.5")
            scenes = self.ask("scenes")
            if not self.ask("buttons") or not scenes.startswith("scene_base"):
                continue
            if scenes == "scene_base":
                return
            self.ask("key back")
        raise Failure("the field did not come free")

    def do_go_home(self, _):
        dice = random.Random(SEED)
        for _ in range(HOMEWARD_ROUNDS):
            self.ask("wait 0.3")
            buttons = [button for button in self.ask("buttons").split() if button != "name_button_quit"]
            if buttons and self.ask("scenes") == "scene_base":
                return
            # Some screens ignore the back key, and are left by one of their buttons.
            if "name_base_button" in buttons and dice.random() < 0.8:
                self.ask("tap name_base_button")
            elif buttons and dice.random() < 0.5:
                self.ask("tap " + dice.choice(buttons))
            else:
                self.ask("key back")
        raise Failure("there is no way back to the field")

    def do_tap_dog(self, keycode):
        self.ask("tap " + self.places_of(keycode, 1))

    def do_drag_dog(self, argument):
        keycode, _, target = argument.partition(" ")
        self.ask(f"drag {self.places_of(keycode, 1)} {target}")

    def do_merge(self, keycode):
        self.ask("drag " + self.places_of(keycode, 2))

    def do_repeat(self, argument):
        count, _, command = argument.partition(" ")
        for _ in range(number(count)):
            self.run(command)

    def do_note(self, command):
        self.notes[command] = self.ask(command)
        return self.notes[command]

    def do_expect(self, argument):
        parts = EXPECTATION.fullmatch(argument)
        if not parts:
            raise Failure("this is not COMMAND OP VALUE")
        command, test = parts[1], parts[2]
        answer, wanted = self.ask(command), self.value_of(parts[3] or "", command)
        if test in NUMBER_TESTS:
            holds = NUMBER_TESTS[test](number(answer), number(wanted))
        else:
            holds = TEXT_TESTS[test](answer, wanted)
        if not holds:
            raise Failure(f'{command} answered "{answer}", which is not {test} "{wanted}"')

    def value_of(self, text, command):
        noted = NOTED.fullmatch(text)
        if not noted:
            return text
        if command not in self.notes:
            raise Failure(f"{command} was never noted")
        return str(number(self.notes[command]) + int(noted[1])) if noted[1] else self.notes[command]

    def do_exists(self, pattern):
        if not any(self.data.glob(pattern)):
            raise Failure(f"no file matches {pattern}")

    def do_picture(self, name):
        if self.pictures:
            self.pictures.mkdir(parents=True, exist_ok=True)
            self.ask(f"shot {self.pictures.resolve() / name}.png")

    def do_ended(self, _):
        if self.driver.is_running():
            raise Failure("the game is still running")

    def describe_screen(self):
        if not self.driver or not self.driver.is_running():
            return ""
        return f"\n  scenes: {self.ask('scenes')}\n  buttons: {self.ask('buttons')}"


def commands_of(lines):
    for line_number, line in enumerate(lines, 1):
        if command := COMMENT.sub("", line).strip():
            yield line_number, command


def check_script(play, script):
    for line_number, command in commands_of(script.read_text("utf-8").splitlines()):
        try:
            play.run(command)
        except Failure as failure:
            raise Failure(f"line {line_number}: {command}: {failure}{play.describe_screen()}") from None


def explore(play):
    for _, command in commands_of(sys.stdin):
        try:
            if answer := play.run(command):
                print(f"{command} = {answer}", flush=True)
        except Failure as failure:
            print(f"{command} ! {failure}{play.describe_screen()}", flush=True)


def succeeds(script, step):
    try:
        step()
    except Failure as failure:
        print(f"{script or 'input'}: {failure}", file=sys.stderr)
        return False
    return True


def passes(script, arguments):
    with tempfile.TemporaryDirectory(prefix="tessel-play-") as folder:
        data = arguments.data_dir or Path(folder) / "data"
        play = Play(arguments.build.resolve(), data.resolve(), arguments.pictures)
        played = succeeds(script, lambda: check_script(play, script) if script else explore(play))
        return succeeds(script, play.close) and played


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=Path(__file__).resolve().parents[2] / "build/debug",
                        metavar="DIR")
    parser.add_argument("--data-dir", type=Path, metavar="DIR", help="play there, and keep the saves and the log")
    parser.add_argument("--pictures", type=Path, metavar="DIR", help="where @picture writes")
    parser.add_argument("scripts", type=Path, nargs="*", metavar="SCRIPT")
    arguments = parser.parse_args()
    results = [passes(script, arguments) for script in arguments.scripts or [None]]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
