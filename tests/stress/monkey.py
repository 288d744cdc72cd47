#!/usr/bin/env python3
"""Makes COUNT random inputs, in games of two thousand. Games take turns at each starting save and each kind of link, and
the way back to the field is looked for again and again. To repeat one game, give its seed."""

import shutil
from collections import Counter

from harness import main

SAVES = ["", "veteran", "skilled", "veteran", "hotel_crowded"]
LINKS = ["", "--offline", "--reply-delay 120"]
INPUTS_PER_LOOK = 5
LOOKS_PER_OUTING = 25
OUTINGS_PER_SESSION = 8
SESSIONS_PER_GAME = 2
INPUTS_PER_GAME = INPUTS_PER_LOOK * LOOKS_PER_OUTING * OUTINGS_PER_SESSION * SESSIONS_PER_GAME


def play_session(play, screens):
    for _ in range(OUTINGS_PER_SESSION):
        for _ in range(LOOKS_PER_OUTING):
            play.run(f"monkey {INPUTS_PER_LOOK}")
            screens.update(play.run("scenes").split()[-1:])
        for command in ("background", "wait 20", "foreground", "@go-home"):
            play.run(command)


def play_game(play, seed, screens):
    save, link = SAVES[seed % len(SAVES)], LINKS[seed % len(LINKS)]
    print(f"seed {seed}: {save or 'new player'} {link}", flush=True)
    shutil.rmtree(play.data, ignore_errors=True)
    for session in range(SESSIONS_PER_GAME):
        now = f"2030-01-{2 + session:02}T03:04:05"
        play.run(f"@start {'' if session else save} --seed {seed * SESSIONS_PER_GAME + session} --now {now} {link}")
        play_session(play, screens)
        play.close()


def run(play, inputs, first_seed):
    screens = Counter()
    for game in range(inputs // INPUTS_PER_GAME):
        play_game(play, first_seed + game, screens)
    print("reached and left:", *(f"{screen} ({count})" for screen, count in screens.most_common()))


if __name__ == "__main__":
    main(__doc__, run, count=200_000)
