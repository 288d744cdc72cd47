"""The save files while the game runs, when something else changes them: a copy put back from a backup, other bytes or a
folder at a save's name, every save removed."""

import os
import shutil

from programs import NOW, PATIENCE_SECONDS, ProgramTest

# A player of tests/play/saves whose hotel has 7 rooms and who has cleared 9 quests; the kinds that hold those change
# neither in the yard nor in the hotel or on a stroll.
PLAYER = "hotel_keeper"
HOTEL_ROOMS = 7
QUESTS_CLEARED = 9
# An older copy of the same player's, whose hotel has the 5 rooms of a new one.
OLDER_PLAYER = "hotel_guest"
HOTEL_FILE = "hotel.sav.new"
BONES = "gamemoney03"
# The kinds of player data, each in a file of its own.
KINDS = 15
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
