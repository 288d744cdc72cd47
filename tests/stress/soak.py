#!/usr/bin/env python3
"""Plays COUNT hours of game time in one process, going through the modes every ten minutes. Nodes, textures and memory
must be no higher in the last quarter than in the second, give or take a tenth. Best on the release build: the
sanitizers hold on to freed memory."""

import re
from pathlib import Path

from harness import Failure, main

ROUNDS_PER_HOUR = 6
TOLERANCE = 1.1
ATTEMPTS_TO_LEAVE = 100
SECONDS_IN_MODE = {"hotel": 120, "stroll": 120, "base": 360}


def enter(play, mode):
    """The button can be hidden or under a menu, and nobody leaves the field while a dog is on its way."""
    for _ in range(ATTEMPTS_TO_LEAVE):
        if play.run("scenes").startswith(f"scene_{mode}"):
            return
        play.run("@go-home")
        ways = {f"name_{mode}_button", "name_all_button_show"} & set(play.run("buttons").split())
        play.run(f"tap {max(ways)}" if ways else "key back")
        play.run("wait 0.5")
    raise Failure(f"the {mode} cannot be reached")


def play_round(play):
    for mode, seconds in SECONDS_IN_MODE.items():
        enter(play, mode)
        for command in ("monkey 30", f"wait {seconds}", "@go-home"):
            play.run(command)


def measure(play):
    """On the stroll's first screen: what the field and the hotel hold depends on their dogs and opened menus."""
    enter(play, "stroll")
    figures = {name: int(count) for name, count in re.findall(r"(\w+)=(\d+)", play.run("stats"))}
    status = Path(f"/proc/{play.driver.process.pid}/status").read_text()
    return figures | {"resident kB": int(re.search(r"VmRSS:\s*(\d+)", status)[1])}


def run(play, hours, seed):
    play.run(f"@start veteran --seed {seed}")
    samples = []
    for round_number in range(1, hours * ROUNDS_PER_HOUR + 1):
        play_round(play)
        samples.append(measure(play))
        print(f"{round_number / ROUNDS_PER_HOUR:.2f} h: {samples[-1]}", flush=True)

    quarter = len(samples) // 4
    for name in samples[0]:
        values = [sample[name] for sample in samples]
        early, late = max(values[quarter : 2 * quarter]), max(values[-quarter:])
        if late > early * TOLERANCE:
            raise Failure(f"{name} grew from {early} to {late}")


if __name__ == "__main__":
    main(__doc__, run, count=8)
