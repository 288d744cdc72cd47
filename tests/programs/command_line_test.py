"""The options that the launcher and the driver share."""

import itertools
import os
import re
import shutil
import signal

from programs import NOW, SANITIZED, ProgramTest

GAMES = ("tessel", "tessel-drive")
SAVE_FILE = "configuration.sav.new"
MONEY_FILE = "gamemoney.sav.new"
DOG_FILE = "dog.sav.new"
DEVICE_ID_FILE = "device_id.txt"
BONES = "gamemoney03"
GOLDEN_POOP = "gamemoney04"
# A long session of random play; the sanitizers make each move eight times as slow.
MONKEY_MOVES = 250 if SANITIZED else 2000


UNREADABLE_WAYS = ("folder", "failing disk", "pipe", "device")


def make_unreadable(path, way):
    """Puts a file there that exists but that nobody, root included, can read, and answers the system's reason."""
    if path.is_dir() and not path.is_symlink():
        shutil.rmtree(path)
    else:
        path.unlink(missing_ok=True)
    if way == "folder":
        (path / "inside").mkdir(parents=True)
        return "Is a directory"
    if way == "pipe":
        os.mkfifo(path)  # whose open would wait for a writer, and its read for ever
        return "not a regular file"
    if way == "device":
        path.symlink_to("/dev/zero")  # whose read never ends
        return "not a regular file"
    path.symlink_to("/proc/self/mem")  # whose first page nobody can read
    return "Input/output error"


def saves_in(directory):
    """Each save file's bytes, or what lies in its place."""
    def content(path):
        if path.is_symlink():
            return f"link to {path.readlink()}"
        if path.is_fifo():
            return "pipe"
        return "folder" if path.is_dir() else path.read_bytes()
    return {path.name: content(path) for path in directory.glob("*.sav*")}


def files_but_the_log(directory):
    """The names in the directory, but for the log's files, which each start, even a refused one, renews."""
    return sorted(path.name for path in directory.iterdir() if not path.name.startswith("tessel.log"))


def kennel(answer):
    """The ids and kinds of the field's dogs, which wander."""
    return sorted(dog.rsplit(":", 2)[0] for dog in answer[2:].split())


class CommandLineTest(ProgramTest):
    def assert_refused(self, result, reason):
        self.assertEqual((result.returncode, result.stdout), (2, ""))
        self.assertRegex(result.stderr, rf"\Atessel[-a-z]*: .*{reason}.*\n\Z")

    def test_help_names_the_options_and_starts_nothing(self):
        for program in GAMES:
            result = self.run_program(program, "--help")
            self.assertEqual(result.returncode, 0)
            for option in ("--data-dir", "--settings", "--server", "--offline"):
                self.assertIn(option, result.stdout)
            self.assertNotRegex(result.stdout, r"(?m) $", "no line ends in a blank")
        self.assertEqual(list(self.home.iterdir()), [])

    def test_a_mistake_gets_one_line_and_status_2(self):
        (self.home / "broken.json").write_text("{")
        (self.home / "mistyped.json").write_text('{"saveKey": 7}')
        (self.home / "endless.json").write_text('{"maxPostRows": 1000000000000}')
        os.mkfifo(self.home / "pipe.json")
        (self.home / "device.json").symlink_to("/dev/zero")
        shared = [
            (["--colour"], "--colour"),
            (["--data-dir"], "--data-dir"),
            (["--data-dir", "broken.json/below"], "data directory"),
            (["--offline", "--data-dir", "/proc/self/fd"], "cannot use .* as the data directory"),
            (["--settings", "absent.json"], "absent.json"),
            (["--settings", "broken.json"], "broken.json"),
            (["--settings", "mistyped.json"], "mistyped.json: .*saveKey"),
            (["--settings", "endless.json"], "endless.json: .*maxPostRows\" must be at most 10000"),
            (["--settings", "pipe.json"], "pipe.json: not a regular file"),
            (["--settings", "device.json"], "device.json: not a regular file"),
            (["--server", "kennel"], "http"),
        ]
        driver_only = [
            (["--seed", "seven"], "--seed"),
            (["--now", "2030-02-30T00:00:00"], "--now"),
            (["--reply-delay", "-1"], "--reply-delay"),
            (["absent.play"], "absent.play"),
        ]
        for program, cases in (("tessel", shared), ("tessel-drive", shared + driver_only)):
            for arguments, reason in cases:
                with self.subTest(program=program, arguments=arguments):
                    self.assert_refused(self.run_program(program, *arguments), reason)

    def assert_stops_before_anything_is_written(self, *options):
        for name, way in itertools.product((MONEY_FILE, DOG_FILE), UNREADABLE_WAYS):
            with self.subTest(file=name, way=way):
                shutil.rmtree(self.data, ignore_errors=True)
                self.write_starting_save("veteran")
                reason = make_unreadable(self.data / name, way)
                before = saves_in(self.data)
                result = self.run_program("tessel-drive", "--data-dir", self.data, "--now", NOW, *options,
                                          commands="wait 6\nmoney gamemoney03\n")
                self.assert_refused(result, re.escape(f"{self.data / name}: {reason}"))
                self.assertEqual(saves_in(self.data), before)

    def test_a_save_that_cannot_be_read_stops_the_game_offline_before_anything_is_written(self):
        self.assert_stops_before_anything_is_written("--offline")

    def test_a_save_that_cannot_be_read_stops_the_game_with_its_own_server_before_anything_is_written(self):
        # With its own server the game has nobody to ask for a copy either on its first run.
        self.assert_stops_before_anything_is_written()

    def assert_keeps_the_offline_play(self, played, answers):
        """Bones and dogs as the last run left them, give or take what the few seconds of this one added."""
        bones, dogs = int(played[-2][2:]), kennel(played[-1])
        self.assertGreaterEqual(int(answers[-2][2:]), bones)
        self.assertLess(int(answers[-2][2:]), bones + 10**6)
        self.assertEqual(kennel(answers[-1]), dogs)

    def assert_stops_whatever_the_server_holds(self, name):
        # Whatever stood in for the file would be uploaded, and would win over the player's data once it reads again.
        for server in ("older", "as the last upload"):
            with self.subTest(server=server):
                shutil.rmtree(self.data, ignore_errors=True)
                self.write_starting_save("veteran")
                played = self.drive(f"wait 306  # the yard's timed save uploads\nmoney {BONES}\ndogs", "--now", NOW)
                if server == "older":
                    played = self.drive(f"wait 60\nmoney {BONES}\ndogs", "--offline", "--now", NOW)
                kept = (self.data / name).read_bytes()
                reason = make_unreadable(self.data / name, "failing disk")
                before, uploaded = saves_in(self.data), self.server_save()
                result = self.run_program("tessel-drive", "--data-dir", self.data, "--now", NOW,
                                          commands="wait 306\n")
                self.assert_refused(result, re.escape(f"{self.data / name}: {reason}"))
                self.assertEqual((saves_in(self.data), self.server_save()), (before, uploaded))

                (self.data / name).unlink()
                (self.data / name).write_bytes(kept)
                self.assert_keeps_the_offline_play(played, self.drive(f"wait 6\nmoney {BONES}\ndogs", "--now", NOW))

    def test_a_money_file_that_cannot_be_read_stops_the_game_whatever_the_server_holds(self):
        self.assert_stops_whatever_the_server_holds(MONEY_FILE)

    def test_a_configuration_that_cannot_be_read_stops_the_game_whatever_the_server_holds(self):
        self.assert_stops_whatever_the_server_holds(SAVE_FILE)

    def test_a_dog_file_that_cannot_be_read_stops_the_game_whatever_the_server_holds(self):
        self.assert_stops_whatever_the_server_holds(DOG_FILE)

    def test_a_servers_copy_without_a_configuration_gives_way_to_the_device(self):
        self.write_starting_save("veteran")
        self.drive("wait 306", "--now", NOW)
        played = self.drive(f"wait 60\nmoney {BONES}\ndogs", "--offline", "--now", NOW)
        uploaded = self.server_save()
        del uploaded["config"]
        self.set_server_save(uploaded)

        answers = self.drive(f"wait 6\nmoney {BONES}\ndogs\nwait 300", "--now", NOW)
        self.assert_keeps_the_offline_play(played, answers[:3])
        replaced = self.server_save()
        self.assertIn("config", replaced, "the timed save uploads the device's own")
        self.assertGreaterEqual(replaced["gamemoney"][BONES], int(played[-2][2:]))

    def test_a_servers_copy_without_a_play_time_fills_only_what_fell_back(self):
        # With its configuration lost the device cannot tell its own play time, but a copy without one is no newer.
        self.write_starting_save("poop_hoarder")
        money = (self.data / MONEY_FILE).read_bytes()
        self.drive("wait 4  # signs in", "--now", NOW)
        self.set_server_save({"gamemoney": {BONES: 2, GOLDEN_POOP: 1}})
        (self.data / SAVE_FILE).write_bytes(b"garbled")
        (self.data / MONEY_FILE).write_bytes(money)

        answers = self.drive(f"wait 6\nmoney {GOLDEN_POOP}\nwait 300", "--now", NOW)
        self.assertEqual(answers[1], "= 4953")
        self.assertEqual(self.server_save()["gamemoney"][GOLDEN_POOP], 4953, "the timed save uploads the device's")
        self.assertEqual(self.drive(f"wait 6\nmoney {GOLDEN_POOP}", "--offline", "--now", NOW)[1], "= 4953", "and saved")

    def test_money_that_cannot_be_saved_is_told_at_quit_and_brought_back_by_the_servers_copy(self):
        self.write_starting_save("veteran")
        self.drive("wait 4  # signs in", "--now", NOW)
        in_the_way = self.data / f"{MONEY_FILE}.temp"
        in_the_way.mkdir()
        result = self.run_program("tessel-drive", "--data-dir", self.data, "--now", NOW, "--seed", "3",
                                  commands=f"monkey {MONKEY_MOVES}\nwait 320\nmonkey {MONKEY_MOVES}\nwait 320\n")
        self.assertEqual((result.returncode, result.stderr),
                         (2, f"tessel-drive: cannot write the save file {self.data / MONEY_FILE}: "
                             f"{in_the_way} is in the way: Is a directory\n"))
        held = self.server_save()["gamemoney"][BONES]

        in_the_way.rmdir()
        answers = self.drive(f"wait 6\nmoney {BONES}\nwait 300  # the timed save", "--now", NOW)
        self.assertGreaterEqual(int(answers[1][2:]), held)
        self.assertGreaterEqual(self.server_save()["gamemoney"][BONES], held)
        saved = self.drive(f"wait 6\nmoney {BONES}", "--offline", "--now", NOW)
        self.assertGreaterEqual(int(saved[1][2:]), held, "in the file")

    def test_a_device_id_that_cannot_be_read_stops_the_game_before_it_signs_in_as_a_stranger(self):
        self.drive("wait 4")
        for way in UNREADABLE_WAYS:
            with self.subTest(way=way):
                path = self.data / DEVICE_ID_FILE
                reason = make_unreadable(path, way)
                before = files_but_the_log(self.data)
                result = self.run_program("tessel-drive", "--data-dir", self.data, commands="wait 4\n")
                self.assert_refused(result, re.escape(f"{path}: {reason}"))
                self.assertEqual(files_but_the_log(self.data), before)
                self.assertTrue(any(test() for test in (path.is_symlink, path.is_dir, path.is_fifo)))

    def test_a_pipe_or_a_device_at_the_log_or_the_database_stops_the_start(self):
        # Their opens would wait for the other end of a pipe for ever.
        self.drive("wait 4")
        for name, way in itertools.product(("tessel.log", "server.db", "server.db-journal"), ("pipe", "device")):
            with self.subTest(file=name, way=way):
                kept = self.home / "kept"
                shutil.copytree(self.data, kept)
                make_unreadable(self.data / name, way)
                before = saves_in(self.data)
                result = self.run_program("tessel-drive", "--data-dir", self.data, commands="wait 4\n")
                self.assert_refused(result, re.escape(name))
                self.assertEqual(saves_in(self.data), before)
                self.assertTrue((self.data / name).is_fifo() or (self.data / name).is_symlink())
                shutil.rmtree(self.data)
                kept.rename(self.data)

    def test_a_link_at_the_logs_name_is_left_alone(self):
        # The log would be written into whatever a link there leads to, or into what a hard link shares its content
        # with; nor is the link taken for the previous run's log.
        self.write_starting_save("veteran")
        kept = (self.data / MONEY_FILE).read_bytes()
        log = self.data / "tessel.log"
        for kind, target in (("symbolic", self.data / MONEY_FILE), ("symbolic", self.home / "absent"),
                             ("hard", self.data / MONEY_FILE)):
            with self.subTest(kind=kind, target=target):
                log.unlink(missing_ok=True)
                log.symlink_to(target) if kind == "symbolic" else log.hardlink_to(target)
                before = saves_in(self.data)
                result = self.run_program("tessel-drive", "--data-dir", self.data, "--offline", commands="wait 4\n")
                reason = "not a regular file" if kind == "symbolic" else "a hard link: its file has another name"
                self.assert_refused(result, re.escape(f"{log}: {reason}"))
                self.assertEqual(saves_in(self.data), before)
                if kind == "symbolic":
                    self.assertEqual(log.readlink(), target)
                else:
                    self.assertTrue(log.samefile(target))
                self.assertFalse((self.home / "absent").exists())
                self.assertFalse((self.data / "tessel.log.old").exists())
        self.assertEqual((self.data / MONEY_FILE).read_bytes(), kept)

    def test_a_start_keeps_the_previous_runs_log(self):
        # After a crash, the run before the restart is the one that explains it.
        log, older = self.data / "tessel.log", self.data / "tessel.log.old"
        self.drive("wait 1", "--offline")
        self.assertFalse(older.exists())
        first = log.read_text()
        self.drive("wait 1", "--offline")
        self.assertEqual(older.read_text(), first)
        self.assertNotEqual(log.read_text(), "")

    def test_the_launcher_notices_that_there_is_no_display(self):
        self.assert_refused(self.run_program("tessel"), "no display")

    def test_a_data_directory_serves_one_game_at_a_time(self):
        first = self.start("tessel-drive", "--data-dir", self.data)
        print("scenes", file=first.stdin, flush=True)
        self.assertEqual(first.stdout.readline(), "= scene_title\n")
        for program in GAMES:
            self.assert_refused(self.run_program(program, "--data-dir", self.data), "already running")

        first.kill()
        first.wait()
        self.assertEqual(self.drive("scenes"), ["= scene_title"], "a crash leaves no lock behind")

    def test_the_default_places_follow_the_environment_and_are_private(self):
        data = self.home / ".local/share/tessel"
        data.mkdir(mode=0o755, parents=True)
        self.run_program("tessel-drive", commands="wait 4")
        self.assertTrue((data / SAVE_FILE).exists())
        self.assertEqual(data.stat().st_mode & 0o777, 0o700)

        self.environment |= {"XDG_DATA_HOME": str(self.home / "d"), "XDG_CONFIG_HOME": str(self.home / "c")}
        self.run_program("tessel-drive", commands="wait 4")
        self.assertTrue((self.home / "d/tessel" / SAVE_FILE).exists())
        (self.home / "c/tessel").mkdir(parents=True)
        (self.home / "c/tessel/settings.json").write_text("{")
        self.assert_refused(self.run_program("tessel-drive"), "settings.json")
        (self.home / "c/tessel/settings.json").unlink()
        (self.home / "c/tessel/settings.json").symlink_to(self.home / "unmounted/settings.json")
        self.assert_refused(self.run_program("tessel-drive"), "settings.json: No such file")

    def test_a_shared_data_directory_stays_open_but_its_files_are_private(self):
        self.data.mkdir(mode=0o777)
        self.data.chmod(0o1777)
        self.drive("wait 4")
        self.assertEqual(self.data.stat().st_mode & 0o7777, 0o1777)
        files = list(self.data.rglob("*"))
        self.assertIn(self.data / "device_id.txt", files)
        self.assertEqual([path.name for path in files if path.stat().st_mode & 0o077], [])

    def test_the_local_server_runs_only_when_no_other_is_named(self):
        server = self.start("tessel-server", "--data-dir", self.home / "server")
        address = server.stdout.readline().split()[-1]
        for options, logs_in in ((["--offline"], False), (["--server", address.rstrip("/")], True)):
            self.drive("wait 4", *options)
            self.assertEqual("loadUserData success" in (self.data / "tessel.log").read_text(), logs_in)
            self.assertFalse((self.data / "server.db").exists())
        server.send_signal(signal.SIGTERM)
        self.assertEqual(server.wait(), 0)

        self.drive("wait 4")
        self.assertTrue((self.data / "server.db").exists())
