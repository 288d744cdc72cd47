"""The launcher in a real window, on a virtual screen and worked with a real pointer.

The test cannot see how far a busy machine has got. So each step is one that does no harm when it comes too early, and
is repeated until its effect shows in the files.
"""

import itertools
import os
import signal
import struct
import subprocess
import time
from pathlib import Path

from programs import ProgramTest

VIEW = (640, 1136)
SCREEN = (1000, 900)
# In design points: the two dogs of the starting save, which stand still, the quit prompt's button, and the card below
# it that leads to the publisher's page.
DOGS = ((140, 380), (260, 380))
QUIT_BUTTON = (200, 458)
PROMOTION = (320, 296)
# The button that closes the news at the start, and then the first row's button that takes its post, in the box that
# opens after the news with the welcome gift.
CLOSE_NEWS_BUTTON = (508, 260)
TAKE_BUTTON = (484, 801)
# The answer to a take reaches the game that long after the server has given it, and the window is closed soon after
# the tap, well before that.
TAKE_ANSWER_SECONDS = 3
CLOSE_AFTER_TAKE_SECONDS = 0.3
# Where the plate of every toast lies, and where only that of a toast of more than one line; and their colour as the
# screen holds it, blue first.
TOAST_PLATE = (45, 70)
TALL_TOAST_PLATE = (45, 140)
COCOA = bytes((0x36, 0x4C, 0x77))
BLACK = bytes(3)
# A player of tests/play/saves with 20000 bones and 4 dogs; the kinds of player data, each in a file of its own; and the
# files beside them that the game keeps for the player, the device id among them.
KEEPER = "hotel_keeper"
BONES = "gamemoney03"
KINDS = 15
DEVICE_ID_FILE = "device_id.txt"
KEPT_FILES = (DEVICE_ID_FILE, "instantuniquekey.txt", "game_services.json")
# A minimised game looks at its files every 2 s.
MINIMISED_LOOK_SECONDS = 3
# A game that makes frames spends far more of the processor than this in a second, whose ticks count every thread's.
IDLE_TICKS_A_SECOND = 5
# Stands in for the desktop's opener of links, and prints once the game has ended, as a browser may. It tells where its
# standard output leads, and the status of its print there: 141 when a broken pipe ended it.
BROWSER = """#!/bin/sh
output=$(readlink /proc/$$/fd/1)
echo "$output" > "$HOME/output.new" && mv "$HOME/output.new" "$HOME/browser_output"
(
    while [ ! -e "$HOME/game_ended" ]; do sleep 0.05; done
    echo "the page is open"
)
echo $? > "$HOME/status.new" && mv "$HOME/status.new" "$HOME/browser_status"
"""


def processor_ticks(pid):
    """The processor time that the process has spent so far, in ticks."""
    fields = (Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1]).split()
    return int(fields[11]) + int(fields[12])


def open_descriptors(pid):
    """What each open descriptor of the process leads to. The game opens and closes files while they are listed, and
    one that is closed in between is left out."""
    descriptors = {}
    for link in Path(f"/proc/{pid}/fd").iterdir():
        try:
            descriptors[int(link.name)] = os.readlink(link)
        except FileNotFoundError:
            pass
    return descriptors


class WindowTest(ProgramTest):
    def setUp(self):
        super().setUp()
        command = ["Xvfb", "-displayfd", "1", "-screen", "0", "%dx%dx24" % SCREEN, "-fbdir", self.home, "-noreset"]
        screen = self.enterContext(subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL))
        self.addCleanup(screen.terminate)
        self.environment["DISPLAY"] = ":" + screen.stdout.readline().decode().strip()

    def xdotool(self, command):
        result = subprocess.run(["xdotool", *command.split()], env=self.environment, capture_output=True, text=True)
        return result.stdout.strip()

    def open_game(self, size, *options, save="two_still_dogs"):
        self.size = size
        self.write_starting_save(save)
        game = self.start("tessel", "--data-dir", self.data, *options)
        # The window is made anew while the drawing context is chosen, so it is sought only once the game runs.
        log = self.data / "tessel.log"
        self.await_condition(lambda: log.exists() and "initSdkByZone" in log.read_text())
        window = self.xdotool("search --sync --onlyvisible --name ^Tessel$")
        self.xdotool(f"windowmove {window} 0 0 windowsize {window} {size[0]} {size[1]} windowfocus {window}")
        return game

    def tap(self, point):
        self.xdotool("mousemove %d %d mousedown 1 sleep 0.1 mouseup 1 sleep 0.5" % self.to_pixels(point))

    def take_the_first_post(self):
        """The news may still be up, and the tap that closes it falls on the post box's frame once it is down."""
        self.tap(CLOSE_NEWS_BUTTON)
        self.tap(TAKE_BUTTON)

    def to_pixels(self, point):
        scale = min(self.size[0] / VIEW[0], self.size[1] / VIEW[1])
        x = self.size[0] / 2 + (point[0] - VIEW[0] / 2) * scale
        y = self.size[1] / 2 - (point[1] - VIEW[1] / 2) * scale
        return round(x), round(y)

    def colour_at(self, x, y):
        dump = (self.home / "Xvfb_screen0").read_bytes()
        header = struct.unpack_from(">25I", dump)
        header_bytes, row_bytes, palette_entries = header[0], header[12], header[19]
        start = header_bytes + 12 * palette_entries + y * row_bytes + 4 * x
        return dump[start:start + 3]

    def is_letterboxed(self):
        corners = ((5, 5), (5, VIEW[1] - 5), (VIEW[0] - 5, 5), (VIEW[0] - 5, VIEW[1] - 5))
        is_filled = all(self.colour_at(*self.to_pixels(corner)) != BLACK for corner in corners)
        return is_filled and self.colour_at(2, 2) == BLACK

    def go_back_and_drag(self, start, end):
        """The back key opens the quit prompt when no popup is up, and closes it when one is."""
        self.xdotool("key Escape sleep 0.6")
        path = "mousemove %d %d mousedown 1 sleep 0.2 mousemove %d %d sleep 0.2 mouseup 1"
        self.xdotool(path % (*self.to_pixels(start), *self.to_pixels(end)))
        time.sleep(0.4)

    def merge_the_dogs(self):
        save = self.data / "dog.sav.new"
        size_with_two = save.stat().st_size
        self.await_condition(lambda: save.stat().st_size < size_with_two * 0.8, lambda: self.go_back_and_drag(*DOGS))

    def assert_ended_with_one_dog(self, game):
        self.assertEqual(game.communicate(), ("", ""), "the player's terminal stays clean")
        self.assertEqual(game.returncode, 0)
        self.assertRegex(self.drive("wait 4\ndogs")[-1], r"= \d+:dog02:\d+:\d+$")

    def test_a_save_that_cannot_be_read_closes_the_game_with_one_line(self):
        self.write_starting_save("two_still_dogs")
        save = self.data / "dog.sav.new"
        save.unlink()
        save.symlink_to("/proc/self/mem")  # whose first page nobody can read
        result = self.run_program("tessel", "--data-dir", self.data, "--offline")
        self.assertEqual((result.returncode, result.stdout), (2, ""))
        self.assertEqual(result.stderr, f"tessel: cannot read the save file {save}: Input/output error\n")
        self.assertEqual(save.readlink(), Path("/proc/self/mem"))

    def test_without_standard_input_and_output_the_window_keeps_its_log(self):
        game = self.start("tessel", "--data-dir", self.data, closed=(0, 1))
        log = self.data / "tessel.log"
        self.await_condition(lambda: log.exists() and "initSdkByZone" in log.read_text())
        descriptors = open_descriptors(game.pid)
        output = descriptors.get(1, "closed")
        self.assertRegex(output, r"^pipe:")
        # The pipe's other end, which the log's reader holds, shows it to be the log's own.
        self.assertIn(output, [lead for number, lead in descriptors.items() if number > 2])
        self.assertEqual(descriptors[0], "/dev/null")
        self.assertIn(str(log), descriptors.values())
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.communicate(), (None, ""))
        self.assertEqual(game.returncode, 0)
        self.assertTrue(log.read_text().startswith("Zevodavuve: Initializing Services!!!\n"), "the run's first line")
        self.assertFalse((self.data / "tessel.log.old").exists(), "the log was not written round")

    def test_a_browser_that_prints_after_the_game_has_ended_lives_on(self):
        opener = self.home / "bin/xdg-open"
        opener.parent.mkdir()
        opener.write_text(BROWSER)
        opener.chmod(0o755)
        self.environment["PATH"] = f"{opener.parent}:{self.environment['PATH']}"
        # Offline, as the local server has the game ignore SIGPIPE, and what it starts with it.
        game = self.open_game((640, 900), "--offline")
        output = self.home / "browser_output"
        self.await_condition(output.exists, self.open_the_promotion)
        game.send_signal(signal.SIGTERM)
        # Not yet its output: the browser holds its standard error.
        self.assertEqual(game.wait(), 0)
        (self.home / "game_ended").touch()
        status = self.home / "browser_status"
        self.await_condition(status.exists)
        self.assertEqual((output.read_text(), status.read_text()), ("/dev/null\n", "0\n"))
        self.assertEqual(game.communicate(), ("", ""))

    def open_the_promotion(self):
        """The back key opens the quit prompt when no popup is up, and closes it when one is."""
        self.xdotool("key Escape sleep 0.6")
        self.xdotool("mousemove %d %d click 1 sleep 0.6" % self.to_pixels(PROMOTION))

    def shows_a_toast(self, point=TOAST_PLATE):
        return all(abs(shown - plate) < 16 for shown, plate in zip(self.colour_at(*self.to_pixels(point)), COCOA))

    def is_failing(self, save):
        """Whether the log tells that the save has started failing."""
        return f"saveToFile Fail!! {save}: " in (self.data / "tessel.log").read_text()

    def drag_until_tried(self, save, patience_seconds=5):
        """Drags one dog onto the other, and gives the game time to save the merge."""
        self.go_back_and_drag(*DOGS)
        deadline = time.monotonic() + patience_seconds
        while not self.is_failing(save) and time.monotonic() < deadline:
            time.sleep(0.05)

    def test_a_save_that_keeps_failing_is_shown_and_ends_the_game_with_one_line(self):
        in_the_way, save = self.data / "dog.sav.new.temp", self.data / "dog.sav.new"
        for mended in (False, True):
            with self.subTest(mended=mended):
                game = self.open_game((640, 900), "--offline")
                self.assertFalse(self.shows_a_toast())
                in_the_way.mkdir()
                # Its two lines name the file and the reason. The next touch would hide it, so the drags stop once the
                # merge has been tried, which a busy machine may take a while to do.
                merged = []

                def merge():
                    self.drag_until_tried(save)
                    merged.append(True)

                self.await_condition(lambda: self.shows_a_toast(TALL_TOAST_PLATE),
                                     lambda: self.is_failing(save) or merge())
                if mended:
                    # A busy machine may reach the yard's timed save of the walking dogs, which fails too, first.
                    if not merged:
                        merge()
                    # The yard saves the dogs every 15 seconds, and a toast of one line says that it works again.
                    in_the_way.rmdir()
                    self.await_condition(lambda: self.shows_a_toast() and not self.shows_a_toast(TALL_TOAST_PLATE))
                game.send_signal(signal.SIGTERM)
                line = f"tessel: cannot write the save file {save}: {in_the_way} is in the way: Is a directory\n"
                self.assertEqual(game.communicate(), ("", "" if mended else line))
                self.assertEqual(game.returncode, 0 if mended else 2)
                if not mended:
                    in_the_way.rmdir()
                dogs = self.drive("wait 4\ndogs", "--offline")[-1].split()[1:]
                self.assertEqual(len(dogs), 1 if mended else 2, "the merge is saved once the way is clear")

    def test_a_wide_window_merges_and_quits_by_the_prompt(self):
        game = self.open_game((900, 700))
        self.await_condition(self.is_letterboxed)
        self.merge_the_dogs()
        self.await_condition(lambda: game.poll() is not None, lambda: self.go_back_and_drag(QUIT_BUTTON, QUIT_BUTTON))
        self.assert_ended_with_one_dog(game)

    def test_a_window_closed_with_every_save_working_sends_nothing_to_the_server(self):
        proxy = self.start_server_behind_proxy()
        game = self.open_game((640, 900), "--server", proxy.url())
        self.await_condition(lambda: "GetUserPostList" in proxy.calls())  # signed in, loaded, and in the yard
        before = self.settled_calls(proxy)
        game.send_signal(signal.SIGTERM)  # which SDL reports as it reports the window's close button
        self.assertEqual(game.communicate(), ("", ""))
        self.assertEqual(game.returncode, 0)
        self.assertEqual(proxy.calls()[len(before):], [])

    def settled_calls(self, proxy, quiet_seconds=1):
        """The calls once a while has gone by without one."""
        calls = []
        while calls != proxy.calls():
            calls = proxy.calls()
            time.sleep(quiet_seconds)
        return calls

    def test_a_narrow_window_merges_and_is_closed_from_outside(self):
        game = self.open_game((360, 800))
        self.await_condition(self.is_letterboxed)
        self.merge_the_dogs()
        game.send_signal(signal.SIGTERM)
        self.assert_ended_with_one_dog(game)

    def minimise(self, game):
        """Hides the window, as a desktop minimises it, until the game has stopped making frames; answers the window."""
        window = self.xdotool("search --onlyvisible --name ^Tessel$")

        def is_idle():
            before = processor_ticks(game.pid)
            time.sleep(1)
            return processor_ticks(game.pid) - before < IDLE_TICKS_A_SECOND

        self.await_condition(is_idle, lambda: self.xdotool(f"windowunmap {window}"))
        return window

    def remove_the_players_files(self):
        """Removes every save and kept file, and answers what each held."""
        removed = {path.name: path.read_bytes() for path in self.data.iterdir()
                   if ".sav" in path.name or path.name in KEPT_FILES}
        for name in removed:
            (self.data / name).unlink()
        return removed

    def not_as_they_were(self, files):
        """The names among the files that are missing or hold other bytes now."""
        return [name for name, held in files.items() if not (self.data / name).exists()
                or (self.data / name).read_bytes() != held]

    def test_a_minimised_game_puts_back_its_removed_files_and_keeps_them_at_the_end(self):
        for end in ("terminated", "killed"):
            with self.subTest(end=end):
                self.data = self.home / end
                game = self.open_game((640, 900), "--offline", save=KEEPER)
                self.await_condition(lambda: "loadAll Success" in (self.data / "tessel.log").read_text())
                window = self.minimise(game)
                removed = self.remove_the_players_files()
                self.assertEqual(len(removed), KINDS + len(KEPT_FILES))
                deadline = time.monotonic() + MINIMISED_LOOK_SECONDS
                places = itertools.cycle((10, 0))
                while self.not_as_they_were(removed) and time.monotonic() < deadline:
                    # Each move is an event for the game, and none puts its next look off.
                    self.xdotool(f"windowmove {window} {next(places)} 0 sleep 0.2")
                self.assertEqual(self.not_as_they_were(removed), [])
                if end == "terminated":
                    self.remove_the_players_files()  # which the end puts back, before the next look comes
                    game.send_signal(signal.SIGTERM)
                    self.assertEqual(game.communicate(), ("", ""))
                    self.assertEqual(game.returncode, 0)
                    self.assertEqual(self.not_as_they_were(removed), [])
                else:
                    game.kill()
                    game.wait()
                bones = self.read_save("gamemoney.sav.new")["gamemoney"][BONES]
                dogs = sorted(dog["Keycode"] for dog in self.read_save("dog.sav.new")["dog"]["array"])
                answers = self.drive(f"wait 4\nmoney {BONES}\ndogs", "--offline")
                shown_dogs = sorted(dog.split(":")[1] for dog in answers[2].split()[1:])
                self.assertEqual((answers[1], shown_dogs), (f"= {bones}", dogs))
                self.assertEqual((self.data / DEVICE_ID_FILE).read_bytes(), removed[DEVICE_ID_FILE])

    def test_a_window_closed_while_a_post_is_being_taken_names_the_post(self):
        proxy = self.start_server_behind_proxy()
        proxy.hold("ReceiveUserPost", TAKE_ANSWER_SECONDS)
        game = self.open_game((640, 900), "--server", proxy.url(), save="regular")
        self.await_condition(lambda: "ReceiveUserPost" in proxy.calls(), self.take_the_first_post)
        time.sleep(CLOSE_AFTER_TAKE_SECONDS)
        game.send_signal(signal.SIGTERM)
        line = "tessel: a post being taken got no answer within 2 s; its reward may be lost\n"
        self.assertEqual(game.communicate(), ("", line))
        self.assertEqual(game.returncode, 2)
        self.assertEqual(self.posts_on_the_server(), 0, "the server forgot the post as it answered")
