"""A running tessel-drive, asked one command at a time."""

import os
import subprocess


class Failure(Exception):
    """The script is wrong, or the game is."""


def isolated_environment(home):
    """Keeps the developer's own settings and language away from the game."""
    return os.environ | {"HOME": str(home), "XDG_CONFIG_HOME": str(home), "XDG_DATA_HOME": str(home), "LC_ALL": "C"}


class Driver:
    def __init__(self, program, data_directory, options):
        command = [program, "--data-dir", data_directory, *options]
        pipe = subprocess.PIPE
        environment = isolated_environment(data_directory.parent)
        self.process = subprocess.Popen(command, stdin=pipe, stdout=pipe, encoding="utf-8", env=environment)
        self._missing = ""

    def ask(self, command):
        """The command's answer."""
        line = self._exchange(command)
        if not line:
            raise Failure(f"the game has ended, with status {self.process.wait()}")
        # Any command may be the game's last, after which this could no longer be asked.
        self._missing = self._exchange("missing")[2:] or self._missing
        if not line.startswith("= "):
            raise Failure(line[2:])
        return line[2:]

    def is_running(self):
        return bool(self._exchange("scenes"))

    def close(self):
        """Closes the game, which must end well and have found every resource."""
        self.process.communicate()
        if self.process.returncode != 0:
            raise Failure(f"the game ended with status {self.process.returncode}")
        if self._missing:
            raise Failure(f"missing: {self._missing}")

    def _exchange(self, command):
        try:
            os.write(self.process.stdin.fileno(), f"{command}\n".encode())
        except BrokenPipeError:
            return ""
        return self.process.stdout.readline().rstrip("\n")
