"""The save files while the game runs, when something else changes them: a copy put back from a backup, other bytes or a
folder at a save's name, every save removed, a new time on every file."""

import os
import shutil
import time

from programs import NOW, PATIENCE_SECONDS, ProgramTest

# A player of tests/play/saves whose hotel has 7 rooms and who has cleared 9 quests; the kinds that hold those change
# neither in the yard nor in the hotel or on a stroll.
PLAYER = "hotel_keeper"
HOTEL_ROOMS = 7
QUESTS_CLEARED = 9
# An older copy of the same player's, whose hotel has the 5 rooms of a new one.
OLDER_PLAYER = "hotel_guest"
HOTEL_FILE = "hotel.sav.new"
CONFIGURATION_FILE = "configuration.sav.new"
# The configuration's flags of the guides that the player has seen.
GUIDES = ("Guide", "GuideFusion", "StrollGuide", "HotelGuide", "GaevolutionGuide")
BONES = "gamemoney03"
# The kinds of player data, each in a file of its own.
KINDS = 15
# The files beside the kinds' that a run which has signed in to the game's services holds.
KEPT_FILES = ("device_id.txt", "game_services.json", "instantuniquekey.txt")
# Each mode that the player can be in, and the way there from the yard. Each way leaves the yard, whose exit saves every
# kind, so that this run has written them all; the yard's own comes back to it from the hotel.
MODES = {
    "yard": ("tap name_hotel_button", "until scene_hotel", "tap name_base_button"),
    "hotel": ("tap name_hotel_button", "until scene_hotel"),
    "stroll": ("tap name_stroll_button", "until scene_stroll"),
}
# How the game may stand to the server: its own, or none.
CONNECTIONS = {"online": (), "offline": ("--offline",)}
# The server's copy as an upload long before the player's latest play would have left it.
OLDER_SERVER_SAVE = {"gamemoney": {BONES: 1}, "config": {"PlayTime": 1}}
# How long the files are changed again and again, in the game's time.
CHANGING_SECONDS = 20


# What something outside the game does to a file that the game holds. Each answers whether it changed the file.
def leave(_):
    return False


def round_the_time_down_to_the_millisecond(path):
    # as a cloud drive mounted as a folder does once it has uploaded the file: it reports the remote's time, which keeps
    # milliseconds only
    found = os.lstat(path)
    rounded_ns = found.st_mtime_ns // 1_000_000 * 1_000_000
    if rounded_ns == found.st_mtime_ns:
        return False
    os.utime(path, ns=(found.st_atime_ns, rounded_ns))
    return True


def touch(path):
    # to the finest time, as the system's own, coarser one may not have moved on since the game wrote the file
    os.utime(path, ns=(os.lstat(path).st_atime_ns, time.time_ns()))
    return True


def write_other_bytes_in_place(path):
    with path.open("r+b") as file:
        other = bytes(byte ^ 0xFF for byte in file.read())
        file.seek(0)
        file.write(other)
    return True


# Each change, done to every file that the run holds, each so many seconds of the game's time. A new time on a file
# makes the run write nothing that it does not write when nothing is changed; other bytes are written over before the
# next change.
CHANGES = {
    "nothing": (leave, 1),
    "the time rounded down to the millisecond": (round_the_time_down_to_the_millisecond, 1),
    "a touch": (touch, 1),
    "other bytes of the same size written in place": (write_other_bytes_in_place, 2),
}


class ChangedSavesTest(ProgramTest):
    def start_in(self, mode, *options):
        """A driver of the player's game, in that mode after the yard, so that this run has written every kind."""
        game = self.start("tessel-drive", "--data-dir", self.data, "--now", NOW, *options)
        self.arrive(game)
        for command in MODES[mode]:
            self.ask(game, command)
        if mode == "yard":
            self.arrive(game)
        return game

    def held_files(self):
        """The paths of the files that the run holds: the kinds' current copies and the kept files."""
        saves = sorted(self.data.glob("*.sav.new"))
        self.assertEqual(len(saves), KINDS, "this run has written every kind")
        return [*saves, *(self.data / name for name in KEPT_FILES)]

    def play_changing_every_file(self, mode, change, step_seconds):
        """Plays the player's game on in the mode for a while, doing the change to every file that the run holds at the
        start of each step of so many seconds. Answers how many times a step ended with another file at a name than the
        change had left there (each of the game's writes makes a fresh file and renames it, so the name then has
        another inode, or at least a later change time), and the names that the change changed at least once."""
        self.write_starting_save(PLAYER)
        game = self.start_in(mode, "--offline")
        paths = self.held_files()

        def identities():
            return {path: (found.st_ino, found.st_ctime_ns) for path in paths for found in [os.lstat(path)]}

        rewrites, changed = 0, set()
        for _ in range(CHANGING_SECONDS // step_seconds):
            changed.update(path.name for path in paths if change(path))
            left = identities()
            self.ask(game, f"wait {step_seconds}")
            found = identities()
            rewrites += sum(found[path] != left[path] for path in paths)
        _, errors = game.communicate("quit\n", PATIENCE_SECONDS)
        self.assertEqual((game.returncode, errors), (0, ""))
        return rewrites, changed

    def check_every_file_changed_again_and_again(self, mode):
        control = None
        for name, (change, step_seconds) in CHANGES.items():
            with self.subTest(name):
                self.data = self.home / name
                rewrites, changed = self.play_changing_every_file(mode, change, step_seconds)
                names = {path.name for path in self.held_files()}
                if change is leave:
                    control = rewrites
                elif change is write_other_bytes_in_place:
                    self.assertEqual(rewrites, len(names) * (CHANGING_SECONDS // step_seconds), "each time, every file")
                else:
                    self.assertEqual(changed, names, "so that every file had a new time")
                    self.assertEqual(rewrites, control, "those of the run in which nothing is changed")
        return control

    def test_a_new_time_on_every_file_writes_nothing_and_other_bytes_are_written_over_in_the_hotel(self):
        self.assertEqual(self.check_every_file_changed_again_and_again("hotel"), 0, "nothing changes in the hotel")

    def test_a_new_time_on_every_file_writes_nothing_and_other_bytes_are_written_over_in_the_yard(self):
        # whose timed save writes the kinds that change there, so the count is seen to see the game's own writes
        self.assertGreater(self.check_every_file_changed_again_and_again("yard"), 0)

    def test_an_unchanged_save_is_written_over_at_the_quit_unless_its_file_is_the_one_that_this_run_wrote(self):
        self.data = self.home / "older"
        self.write_starting_save(OLDER_PLAYER)
        older = self.data / HOTEL_FILE
        self.assertNotEqual(self.read_save(HOTEL_FILE)["hotel"]["MaxHotelDog"], HOTEL_ROOMS)

        def put_other_bytes(path):
            # as a sync tool would: beside it, and then renamed over it
            beside = path.with_name("synced")
            beside.write_bytes(b"from somewhere else")
            beside.replace(path)

        def put_folder(path):
            path.unlink()
            path.mkdir()

        def leave(_):
            pass

        for name, put_back in {
            # as a backup is put back: into the same file, of the same size, with the backup's own time
            "an older copy": lambda path: shutil.copy2(older, path),
            "other bytes": put_other_bytes,
            "a folder": put_folder,
            "the file that this run wrote": leave,
        }.items():
            with self.subTest(name):
                self.data = self.home / name
                path = self.data / HOTEL_FILE
                self.write_starting_save(PLAYER)
                game = self.start_in("yard")
                self.ask(game, "wait 20  # in the yard")
                written = path.read_bytes()
                self.assertEqual(len(written), older.stat().st_size, "so that the older copy keeps the file's size")
                put_back(path)
                there = os.lstat(path)
                self.ask(game, "wait 20  # before the player quits")
                _, errors = game.communicate("quit\n", PATIENCE_SECONDS)
                if path.is_dir():
                    self.assertEqual((game.returncode, errors),
                                     (2, f"tessel-drive: cannot write the save file {path}: Is a directory\n"))
                    continue
                self.assertEqual((game.returncode, errors), (0, ""))
                self.assertEqual(path.read_bytes(), written, "what the run holds")
                now = os.lstat(path)
                self.assertEqual((now.st_ino, now.st_mtime_ns) == (there.st_ino, there.st_mtime_ns), put_back is leave,
                                 "written again only if it is not the run's own file")

    def test_every_save_removed_while_the_game_runs_is_back_at_once_and_lasts_a_kill(self):
        for mode in MODES:
            for connection, options in CONNECTIONS.items():
                with self.subTest(mode=mode, connection=connection):
                    self.data = self.home / mode / connection
                    self.write_starting_save(PLAYER)
                    game = self.start_in(mode, *options)
                    if connection == "online":
                        self.set_server_save(OLDER_SERVER_SAVE)
                    removed = [path.name for path in self.data.glob("*.sav*")]
                    self.assertEqual(len(removed), KINDS, "this run has written every kind")
                    for name in removed:
                        (self.data / name).unlink()

                    self.ask(game, "wait 2")
                    self.assertEqual([name for name in removed if not (self.data / name).exists()], [])
                    shown = self.ask(game, f"money {BONES}"), self.ask(game, "dogs")
                    game.kill()
                    game.wait()

                    game = self.start("tessel-drive", "--data-dir", self.data, "--now", NOW, *options)
                    self.arrive(game)
                    self.assertEqual((self.ask(game, f"money {BONES}"), self.ask(game, "dogs")), shown)
                    _, errors = game.communicate("quit\n", PATIENCE_SECONDS)
                    self.assertEqual((game.returncode, errors), (0, ""))
                    self.assertEqual((self.read_save(HOTEL_FILE)["hotel"]["MaxHotelDog"],
                                      self.read_save("quest.sav.new")["quest"]["TotalClearQuest"]),
                                     (HOTEL_ROOMS, QUESTS_CLEARED))

    def test_a_waiting_configuration_whose_file_is_removed_is_written_back_as_the_run_last_wrote_it(self):
        self.write_starting_save(PLAYER)
        game = self.start_in("hotel", "--offline")
        hotel = self.data / HOTEL_FILE
        hotel.unlink()
        hotel.mkdir()
        self.ask(game, "wait 1  # the hotel's save fails, so the configuration waits for it")
        on_disk = self.read_save(CONFIGURATION_FILE)["config"]
        (self.data / CONFIGURATION_FILE).unlink()
        self.ask(game, "wait 20")
        _, errors = game.communicate("quit\n", PATIENCE_SECONDS)
        self.assertEqual((game.returncode, errors),
                         (2, f"tessel-drive: cannot write the save file {hotel}: Is a directory\n"))

        hotel.rmdir()  # as the player clears the way
        self.assertTrue((self.data / CONFIGURATION_FILE).exists(), "the configuration is back")
        self.assertEqual(self.read_save(CONFIGURATION_FILE)["config"], on_disk, "its newer text waits for the hotel")
        scenes = self.drive("wait 5\nscenes", "--offline", "--now", NOW)[-1]
        self.assertNotIn("scene_guide_popup", scenes, "the guides that the player has seen stay seen")
        then = self.read_save(CONFIGURATION_FILE)["config"]
        self.assertEqual({guide: then[guide] for guide in GUIDES}, {guide: on_disk[guide] for guide in GUIDES})
        self.assertGreaterEqual(then["PlayTime"], on_disk["PlayTime"], "the play time goes on from the file's")

    def test_every_save_removed_in_the_background_is_back_at_the_quit(self):
        self.write_starting_save(PLAYER)
        game = self.start("tessel-drive", "--data-dir", self.data, "--now", NOW, "--offline")
        self.arrive(game)
        self.ask(game, "background")  # which saves every kind
        removed = [path.name for path in self.data.glob("*.sav*")]
        self.assertEqual(len(removed), KINDS)
        for name in removed:
            (self.data / name).unlink()
        _, errors = game.communicate("quit\n", PATIENCE_SECONDS)
        self.assertEqual((game.returncode, errors), (0, ""))
        self.assertEqual([name for name in removed if not (self.data / name).exists()], [])
