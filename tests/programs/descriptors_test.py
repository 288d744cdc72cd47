"""The programs started without standard input, output or error."""

import errno
import os
import subprocess
import time

from bad_server_test import private_mounts_refused
from programs import NOW, PROGRAMS, ProgramTest

ALL_CLOSED = (0, 1, 2)


def leads_to(process, descriptor):
    """What the process's descriptor is open to, or nothing while it is closed."""
    try:
        return os.readlink(f"/proc/{process.pid}/fd/{descriptor}")
    except FileNotFoundError:
        return ""


class DescriptorsTest(ProgramTest):
    def open_to_write(self, pipe):
        """The named pipe, opened once its reader has opened it."""
        opened = []

        def attempt():
            try:
                opened.append(os.open(pipe, os.O_WRONLY | os.O_NONBLOCK))
            except OSError as error:
                if error.errno != errno.ENXIO:
                    raise
                time.sleep(0.05)
        self.await_condition(lambda: opened, attempt)
        return os.fdopen(opened[0], "w")

    def test_a_driver_without_them_keeps_its_lock_and_its_saves(self):
        self.write_starting_save("regular")
        script = self.home / "script.play"
        os.mkfifo(script)  # so that the game runs for as long as the test holds it open
        driver = self.start("tessel-drive", "--data-dir", self.data, "--now", NOW, script, closed=ALL_CLOSED)
        with self.open_to_write(script) as commands:
            print("wait 4", file=commands, flush=True)
            # Standard output becomes the log's pipe once the lock is taken, just before the first command is read.
            self.await_condition(lambda: driver.poll() is not None or leads_to(driver, 1).startswith("pipe:"))
            self.assertEqual((leads_to(driver, 0), leads_to(driver, 2)), ("/dev/null", "/dev/null"))
            second = self.run_program("tessel-drive", "--data-dir", self.data, commands="scenes\n")
            self.assertEqual((second.returncode, second.stdout), (2, ""))
            self.assertRegex(second.stderr, "^tessel-drive: another Tessel is already running")
            print("quit", file=commands, flush=True)
        self.assertEqual(driver.wait(), 0)

        saves = sorted(self.data.glob("*.sav*"))
        self.assertGreater(len(saves), 10)
        for save in saves:
            self.assertIsInstance(self.read_save(save.name), dict, save.name)

    def run_without_devices(self, program, redirections):
        """Status, output and errors of the program's help, with an empty /dev as in a bare container, in a view of
        the mounts that is its own."""
        script = f'mount -t tmpfs none /dev && exec "$@" {redirections}'
        command = ["unshare", "--map-root-user", "--mount", "sh", "-c", script, "sh", PROGRAMS / program, "--help"]
        result = subprocess.run(command, capture_output=True, text=True, env=self.environment)
        return result.returncode, result.stdout, result.stderr

    def test_without_the_null_device_to_stand_in_for_them_a_program_stops_with_one_line(self):
        refusal = private_mounts_refused()
        if refusal:
            self.skipTest(f"this system refuses a private mount: {refusal}")
        lost = "cannot open /dev/null in place of the closed standard output: No such file or directory"
        for program in ("tessel", "tessel-drive", "tessel-server"):
            with self.subTest(program=program):
                self.assertEqual(self.run_without_devices(program, ">&-"), (2, "", f"{program}: {lost}\n"))
                status, _, errors = self.run_without_devices(program, "")
                self.assertEqual((status, errors), (0, ""), "the null device is needed only in place of one")
