#!/usr/bin/env python3
"""Runs the real launcher on a virtual screen, and reports the time to its first frame, its memory and its CPU use."""

import argparse
import contextlib
import mmap
import os
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

SCREEN = (720, 1280)
BYTES_PER_PIXEL = 4
LAUNCHES = 5
PATIENCE_SECONDS = 30
ARRIVAL_SECONDS = 6
SAMPLE_SECONDS = 5


class VirtualScreen:
    def __init__(self, folder, cleanup):
        command = ["Xvfb", "-displayfd", "1", "-screen", "0", "%dx%dx24" % SCREEN, "-fbdir", folder, "-noreset"]
        server = cleanup.enter_context(subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL))
        cleanup.callback(server.terminate)
        display = ":" + server.stdout.readline().decode().strip()
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(folder), "DISPLAY": display}
        self.environment["SDL_AUDIODRIVER"] = "dummy"
        with open(folder / "Xvfb_screen0", "rb") as dump:
            self._dump = mmap.mmap(dump.fileno(), 0, access=mmap.ACCESS_READ)

    def shows_a_picture(self):
        """Whether the row above the pointer has any colour. The pixels are the end of the dump."""
        row_bytes = SCREEN[0] * BYTES_PER_PIXEL
        start = len(self._dump) - row_bytes * (SCREEN[1] * 2 // 3)
        return any(self._dump[start:start + row_bytes:BYTES_PER_PIXEL])

    def minimise_the_game(self):
        # Taking a window off the screen is all that minimising is to X, and needs no window manager.
        subprocess.run(["xdotool", "search", "--name", "^Tessel$", "windowunmap"], env=self.environment, check=True)


def await_condition(condition):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not condition():
        if time.monotonic() > deadline:
            raise SystemExit("the game's window did not come or go")
        time.sleep(0.002)


@contextlib.contextmanager
def launched(command, screen):
    """The running game, and the seconds that its first frame took."""
    await_condition(lambda: not screen.shows_a_picture())
    start = time.monotonic()
    with subprocess.Popen(command, env=screen.environment) as game:
        try:
            await_condition(screen.shows_a_picture)
            yield game, time.monotonic() - start
        finally:
            game.terminate()


def seconds_to_first_frame(command, screen):
    with launched(command, screen) as (_, seconds):
        return seconds


def cpu_percent(game):
    """Of one core, over the next few seconds."""

    def used_seconds():
        threads = Path(f"/proc/{game.pid}/task").glob("*/schedstat")
        return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9

    before = used_seconds()
    time.sleep(SAMPLE_SECONDS)
    return 100 * (used_seconds() - before) / SAMPLE_SECONDS


def peak_megabytes(game):
    status = dict(line.split(":", 1) for line in Path(f"/proc/{game.pid}/status").read_text().splitlines())
    return int(status["VmHWM"].split()[0]) / 1024


def report(command, screen):
    first, *later = (seconds_to_first_frame(command, screen) for _ in range(LAUNCHES))
    print(f"first frame      {statistics.median(later):.2f} s ({first:.2f} s at the first launch)")
    with launched(command, screen) as (game, _):
        time.sleep(ARRIVAL_SECONDS)
        print(f"CPU on the field {cpu_percent(game):.1f} % of a core")
        screen.minimise_the_game()
        time.sleep(1)
        print(f"CPU minimised    {cpu_percent(game):.1f} % of a core")
        print(f"peak memory      {peak_megabytes(game):.0f} MB resident")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=Path, default=Path(__file__).resolve().parents[1] / "build/release")
    parser.add_argument("--data-dir", type=Path, help="play on these saves instead of a new player's")
    arguments = parser.parse_args()
    with contextlib.ExitStack() as cleanup:
        home = Path(cleanup.enter_context(tempfile.TemporaryDirectory(prefix="tessel-timing-")))
        command = [arguments.build / "bin/tessel", "--data-dir", arguments.data_dir or home / "data"]
        report(command, VirtualScreen(home, cleanup))


if __name__ == "__main__":
    main()
