"""Runs the built programs, which TESSEL_PROGRAMS names, in a home directory of their own and without a display."""

import json
import os
import sqlite3
import subprocess
import tempfile
import time
import unittest
from contextlib import closing
from pathlib import Path

PROGRAMS = Path(os.environ["TESSEL_PROGRAMS"]).resolve()
NOW = "2030-01-02T03:04:05"
# Far more than anything takes, as the machine may be busy with every other test.
PATIENCE_SECONDS = 180
# A game that grows without end is stopped there rather than let loose on the machine's memory. The sanitizers reserve
# far more address space than that for themselves, so they go without the limit.
ADDRESS_SPACE_BYTES = 3 * 1000**3
SANITIZED = b"libasan.so" in (PROGRAMS / "tessel-drive").read_bytes()


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="tessel-home-")))
        self.data = self.home / "data"
        inherited = {name: value for name, value in os.environ.items() if name == "PATH" or "SAN_OPTIONS" in name}
        self.environment = inherited | {"HOME": str(self.home)}

    def start(self, program, *arguments, closed=()):
        """Starts the program with its standard descriptors piped, but for those numbered in `closed`, which it gets
        closed."""
        command = [PROGRAMS / program, *arguments]
        if closed:
            closings = " ".join(f"{descriptor}>&-" for descriptor in closed)
            command = ["sh", "-c", f'exec "$@" {closings}', "sh", *command]
        pipes = [subprocess.DEVNULL if descriptor in closed else subprocess.PIPE for descriptor in range(3)]
        process = subprocess.Popen(command, stdin=pipes[0], stdout=pipes[1], stderr=pipes[2], encoding="utf-8",
                                   env=self.environment, cwd=self.home)
        self.enterContext(process)
        self.addCleanup(process.kill)
        return process

    def run_program(self, program, *arguments, commands=""):
        process = self.start(program, *arguments)
        output, errors = process.communicate(commands, PATIENCE_SECONDS)
        return subprocess.CompletedProcess(process.args, process.returncode, output, errors)

    def drive(self, commands, *options):
        """The answers to commands given on standard input."""
        result = self.run_program("tessel-drive", "--data-dir", self.data, *options, commands=commands)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        return result.stdout.splitlines()

    def write_starting_save(self, name):
        result = self.run_program("tessel-write-saves", name, self.data, NOW)
        self.assertEqual(result.returncode, 0, result.stderr)

    def await_condition(self, condition, attempt=lambda: time.sleep(0.05)):
        """Repeats the attempt until the condition holds."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            self.assertLess(time.monotonic(), deadline, "it never happened")
            attempt()

    def server_save(self):
        """The copy that the game's own server keeps of the player's save."""
        with closing(sqlite3.connect(self.data / "server.db")) as database:
            return json.loads(database.execute("SELECT data FROM saves").fetchone()[0])

    def set_server_save(self, save):
        """Gives the player that the game's own server knows that copy of a save."""
        with closing(sqlite3.connect(self.data / "server.db")) as database, database:
            database.execute("REPLACE INTO saves (user, data) SELECT id, ? FROM users", (json.dumps(save),))

    def ask(self, driver, command):
        """What a driver started with `start` answers to one command, which must succeed."""
        driver.stdin.write(command + "\n")
        driver.stdin.flush()
        answer = driver.stdout.readline().rstrip("\n")
        self.assertTrue(answer.startswith("= "), (command, answer))
        return answer[2:]

    def read_save(self, name):
        """The record in a save file of the data directory, deciphered as the game deciphers it."""
        with (self.data / name).open("rb") as cipher:
            plain = subprocess.run([PROGRAMS / "tessel-open-save"], stdin=cipher, capture_output=True, check=True)
        return json.loads(plain.stdout)
