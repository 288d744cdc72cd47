"""What the long runs share: their options, and the player of tests/play/."""

import argparse
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests/play"))

from driver import Failure  # noqa: E402
from run import Play  # noqa: E402


def main(description, run, count):
    """Calls run(play, count, seed) on a fresh data directory. A failure ends the program with its reason."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--build", type=Path, default=ROOT / "build/stress", metavar="DIR")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("count", type=int, nargs="?", default=count, help=f"default: {count}")
    arguments = parser.parse_args()

    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="tessel-stress-") as folder:
        play = Play(arguments.build.resolve(), Path(folder) / "data")
        try:
            run(play, arguments.count, arguments.seed)
            play.close()
        except Failure as failure:
            sys.exit(f"failed: {failure}{play.describe_screen()}")
    print(f"passed in {time.monotonic() - started:.0f} s")
