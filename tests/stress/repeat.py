#!/usr/bin/env python3
"""Plays COUNT of the monkey's games twice each, and compares the save files byte for byte."""

from collections import Counter

from harness import Failure, main
from monkey import play_game


def saves_after(play, seed):
    play_game(play, seed, Counter())
    return {(file.name, file.read_bytes()) for file in play.data.glob("*.sav*")}


def run(play, games, first_seed):
    for seed in range(first_seed, first_seed + games):
        first, second = saves_after(play, seed), saves_after(play, seed)
        if not first or first != second:
            raise Failure(f"the saves differ: {sorted({name for name, _ in first ^ second})}")


if __name__ == "__main__":
    main(__doc__, run, count=6)
