#!/usr/bin/env python3
"""Kills the game COUNT times during random play, every other time in the middle of a save. Each file must then hold
the last value that the game wrote whole or the one before, and the next start must load them all."""

import os
import random
import time
from collections import defaultdict

from harness import Failure, main

LONGEST_PLAY_SECONDS = 1
LONGEST_WAIT_FOR_SAVE_SECONDS = 5


def is_saving(data):
    return any(".sav.new" in name and not name.endswith(".new") for name in os.listdir(data))


def kill_during_play(play, dice, waits_for_save):
    process = play.driver.process
    os.write(process.stdin.fileno(), b"monkey 1000000\n")
    time.sleep(dice.uniform(0, LONGEST_PLAY_SECONDS))
    deadline = time.monotonic() + LONGEST_WAIT_FOR_SAVE_SECONDS
    while waits_for_save and not is_saving(play.data) and time.monotonic() < deadline:
        pass
    if process.poll() is not None:
        raise Failure(f"the game had ended by itself, with status {process.returncode}")
    process.kill()
    process.communicate()
    play.driver = None


def read_saves(data):
    return {file.name: file.read_bytes() for file in data.glob("*.sav.new")}


def check_values(before, journal, after):
    values = defaultdict(list, {name: [content] for name, content in before.items()})
    for line in journal.read_text().split("\n")[:-1]:
        name, content = line.split(" ")
        values[name].append(bytes.fromhex(content))
    for name in before.keys() | after.keys():
        if after.get(name) not in values[name][-2:]:
            raise Failure(f"{name} holds neither its old nor its new value")


def start_and_load(play, options):
    play.run(f"@start {options}")
    play.run("@go-home")
    log = (play.data / "tessel.log").read_text(errors="replace")
    if "loadAll Success" not in log:
        raise Failure("a record did not load")


def run(play, kills, seed):
    dice = random.Random(seed)
    journal = play.data.parent / "journal"
    os.environ.update(
        LD_PRELOAD=str(play.programs.parent / "lib/libsave_journal.so"),
        ASAN_OPTIONS="verify_asan_link_order=0",
        TESSEL_SAVE_JOURNAL=str(journal),
    )
    start_and_load(play, f"{'veteran' if seed % 2 else 'regular'} --seed {seed}")
    cut_short = 0
    for kill in range(kills):
        journal.write_text("")
        before = read_saves(play.data)
        kill_during_play(play, dice, waits_for_save=kill % 2 == 0)
        cut_short += is_saving(play.data)
        check_values(before, journal, read_saves(play.data))
        start_and_load(play, f"--seed {dice.randrange(1_000_000)} {dice.choice(['', '--offline'])}")
    print(f"{kills} kills, after {cut_short} of which a save lay unfinished")


if __name__ == "__main__":
    main(__doc__, run, count=200)
