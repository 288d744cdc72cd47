"""The files of the player's that lie beside the save records: the device id, which signs the player in, the install
key and the record of achievements and best scores."""

import hashlib
import json
import sqlite3
from contextlib import closing

from programs import PATIENCE_SECONDS, ProgramTest

DEVICE_ID_FILE = "device_id.txt"
RECORD_FILE = "game_services.json"
KEY_FILE = "instantuniquekey.txt"
MEALS = 3
# A new game into the yard, past the guide and the welcome post, where each meal served raises the best score of meals
# in the record.
COMMANDS = ["until scene_guide_popup 20", "tap name_button_close", "until scene_post_popup", "tap name_button_close",
            *["tap name_push_button"] * MEALS, "wait 20"]
# Why each file cannot be kept while a folder lies at its temporary name. The record is read first, and a record that
# cannot be read is never written over.
REASONS = {DEVICE_ID_FILE: "is in the way: Is a directory", RECORD_FILE: "cannot be read: Is a directory"}
# What a device of some other player's signs in with.
ANOTHER_DEVICE_ID = "00000000-0000-4000-8000-000000000000"
# Past the yard's save of every kind, which comes every 300 s of play.
SAVE_OF_EVERY_KIND = "wait 300"


class KeptFilesTest(ProgramTest):
    def play(self, name, cleared):
        """Plays a new game in whose data directory a folder stands in the way of the file's writes, and answers how
        the run ended. If cleared, the folder goes 20 s into the yard, a few seconds before the player quits."""
        in_the_way = self.data / f"{name}.temp"
        in_the_way.mkdir(parents=True)
        game = self.start("tessel-drive", "--data-dir", self.data)
        for command in COMMANDS:
            game.stdin.write(command + "\n")
            game.stdin.flush()
            self.assertEqual(game.stdout.readline(), "= \n", command)
        if cleared:
            in_the_way.rmdir()
        output, errors = game.communicate("wait 5\nquit\n", PATIENCE_SECONDS)
        return game.returncode, errors

    def best_meals(self):
        """The best score of meals in the record, if it holds one that can be read."""
        try:
            return json.loads((self.data / RECORD_FILE).read_text())["scores"]["meals"]
        except (ValueError, KeyError):
            return None

    def signed_in_devices(self):
        """The digests of the device ids that the local server knows."""
        with closing(sqlite3.connect(self.data / "server.db")) as database:
            return [row[0] for row in database.execute("SELECT device FROM users")]

    def assert_signed_in_as_before(self, device_id):
        """That the next start signs in with the device id, and that the server knows no other."""
        self.drive("wait 5")
        self.assertEqual(self.signed_in_devices(), [hashlib.sha1(device_id.encode()).hexdigest()], "one account")
        self.assertEqual((self.data / DEVICE_ID_FILE).read_text(), device_id)

    def test_a_file_whose_way_is_cleared_during_the_run_is_kept(self):
        for name, is_kept in {
            DEVICE_ID_FILE: lambda kept: [hashlib.sha1(kept.encode()).hexdigest()] == self.signed_in_devices(),
            RECORD_FILE: lambda kept: json.loads(kept)["scores"]["meals"] == MEALS,
        }.items():
            with self.subTest(name=name):
                self.data = self.home / name
                self.assertEqual(self.play(name, cleared=True), (0, ""))
                self.assertTrue(is_kept((self.data / name).read_text()))

    def test_a_file_that_cannot_be_kept_is_named_at_quit_and_logged_once(self):
        for name in (DEVICE_ID_FILE, RECORD_FILE):
            with self.subTest(name=name):
                self.data = self.home / name
                path = self.data / name
                self.assertEqual(self.play(name, cleared=False),
                                 (2, f"tessel-drive: cannot write {path}: {path}.temp {REASONS[name]}\n"))
                log = (self.data / "tessel.log").read_text().splitlines()
                self.assertEqual(len([line for line in log if "Fail!! " + str(path) in line]), 1,
                                 "one line, however often it fails")

    def test_the_files_removed_while_the_game_runs_are_written_again_and_sign_in_as_before(self):
        # Each kept file read from an earlier run's, or made in this run by a new player.
        for made, (earlier_run, this_run) in {
            "read from an earlier run": (COMMANDS, ["wait 20  # into the yard"]),
            "made in this run": ([], COMMANDS),
        }.items():
            with self.subTest(made):
                self.data = self.home / made
                if earlier_run:
                    self.drive("\n".join(earlier_run))
                game = self.start("tessel-drive", "--data-dir", self.data)
                for command in this_run:
                    self.ask(game, command)
                removed = {path.name: path.read_bytes() for path in self.data.iterdir()
                           if ".sav" in path.name or path.name in (DEVICE_ID_FILE, RECORD_FILE, KEY_FILE)}
                for name in removed:
                    (self.data / name).unlink()

                self.ask(game, SAVE_OF_EVERY_KIND)
                self.assertEqual(sorted(name for name in removed if not (self.data / name).exists()), [])
                for name in (DEVICE_ID_FILE, RECORD_FILE, KEY_FILE):
                    self.assertEqual((self.data / name).read_bytes(), removed[name], name)
                _, errors = game.communicate("quit\n", PATIENCE_SECONDS)
                self.assertEqual((game.returncode, errors), (0, ""))

                self.assert_signed_in_as_before(removed[DEVICE_ID_FILE].decode())

    def test_a_file_emptied_or_linked_elsewhere_while_the_game_runs_is_written_again_and_signs_in_as_before(self):
        def link_to_another_id(path):
            other = path.with_name("another_" + DEVICE_ID_FILE)
            other.write_text(ANOTHER_DEVICE_ID)
            path.unlink()
            path.symlink_to(other.name)

        for name, (file, change) in {
            "device id emptied": (DEVICE_ID_FILE, lambda path: path.write_bytes(b"")),
            "record emptied": (RECORD_FILE, lambda path: path.write_bytes(b"")),
            "device id linked to another": (DEVICE_ID_FILE, link_to_another_id),
        }.items():
            with self.subTest(name):
                self.data = self.home / name
                self.drive("\n".join(COMMANDS))  # whose record holds the best score of meals
                device_id = (self.data / DEVICE_ID_FILE).read_text()
                game = self.start("tessel-drive", "--data-dir", self.data)
                self.ask(game, "wait 20  # into the yard")
                change(self.data / file)
                self.ask(game, "wait 1")
                _, errors = game.communicate("quit\n", PATIENCE_SECONDS)
                self.assertEqual((game.returncode, errors), (0, ""))

                self.assert_signed_in_as_before(device_id)
                self.assertEqual(self.best_meals(), MEALS)
                for path in self.data.glob("another_*"):
                    self.assertEqual(path.read_text(), ANOTHER_DEVICE_ID, "nothing is written through a link")
