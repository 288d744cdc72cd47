"""Runs the built programs, which TESSEL_PROGRAMS names, in a home directory of their own and without a display."""

import http.client
import http.server
import json
import os
import sqlite3
import subprocess
import tempfile
import threading
import time
import unittest
import urllib.parse
from contextlib import closing
from pathlib import Path

PROGRAMS = Path(os.environ["TESSEL_PROGRAMS"]).resolve()
NOW = "2030-01-02T03:04:05"
# Far more than anything takes, as the machine may be busy with every other test.
PATIENCE_SECONDS = 180
# Of half a second each, in the game's time.
ARRIVAL_ROUNDS = 60
# A game that grows without end is stopped there rather than let loose on the machine's memory. The sanitizers reserve
# far more address space than that for themselves, so they go without the limit.
ADDRESS_SPACE_BYTES = 3 * 1000**3
SANITIZED = b"libasan.so" in (PROGRAMS / "tessel-drive").read_bytes()


class ServerProxy(http.server.ThreadingHTTPServer):
    """Stands between the game and a server on loopback: forwards each request as it is, and records the function that
    each one calls, in order. The answers to a function can be held back for a while after the server has given them,
    as those of a slow network would be."""

    daemon_threads = True

    def __init__(self, server_url):
        super().__init__(("127.0.0.1", 0), ProxiedExchange)
        self.target = urllib.parse.urlsplit(server_url)
        self.lock = threading.Lock()
        self.functions = []
        self.holds = {}
        self.opener = subprocess.Popen([PROGRAMS / "tessel-open-request"], stdin=subprocess.PIPE,
                                       stdout=subprocess.PIPE, encoding="utf-8")

    def url(self):
        return "http://127.0.0.1:%d/" % self.server_address[1]

    def calls(self):
        """The functions called so far, the first first."""
        with self.lock:
            return list(self.functions)

    def hold(self, function, seconds):
        """From now on, each answer to that function reaches the game that much after the server gave it."""
        with self.lock:
            self.holds[function] = seconds

    def note(self, body):
        """Records the call that the body makes, and answers how long its answer is to be held."""
        with self.lock:
            self.opener.stdin.write(body.decode("latin-1") + "\n")
            self.opener.stdin.flush()
            function = self.opener.stdout.readline().rstrip("\n")
            self.functions.append(function)
            return self.holds.get(function, 0)

    def server_close(self):
        super().server_close()
        self.opener.stdin.close()
        self.opener.wait()
        self.opener.stdout.close()


class ProxiedExchange(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        held_seconds = self.server.note(body)
        target = self.server.target
        upstream = http.client.HTTPConnection(target.hostname, target.port, timeout=PATIENCE_SECONDS)
        upstream.request("POST", self.path, body, {"Content-Type": self.headers.get("Content-Type", "")})
        reply = upstream.getresponse()
        content = reply.read()
        upstream.close()
        time.sleep(held_seconds)
        try:
            self.send_response(reply.status)
            self.send_header("Content-Type", reply.getheader("Content-Type", "application/octet-stream"))
            self.send_header("Content-Length", str(len(content)))
            self.end_headers()
            self.wfile.write(content)
        except OSError:
            pass  # the game gave up waiting

    def log_message(self, *_):
        pass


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

    def start_server_behind_proxy(self):
        """A `tessel-server` on this data directory, as the game's own would keep it, behind a `ServerProxy`; answers
        the proxy, whose address goes to the game's --server option."""
        server = self.start("tessel-server", "--data-dir", self.data)
        address = server.stdout.readline().split()[-1]
        proxy = ServerProxy(address)
        threading.Thread(target=proxy.serve_forever, daemon=True).start()
        self.addCleanup(proxy.server_close)
        self.addCleanup(proxy.shutdown)
        return proxy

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

    def posts_on_the_server(self):
        """How many posts the game's own server holds for its players."""
        with closing(sqlite3.connect(self.data / "server.db")) as database:
            return database.execute("SELECT count(*) FROM posts").fetchone()[0]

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

    def arrive(self, driver):
        """Runs a driver started with `start` on to the yard, and closes the popups that greet the player there with
        the back key."""
        for _ in range(ARRIVAL_ROUNDS):
            self.ask(driver, "wait 0.5")
            scenes = self.ask(driver, "scenes")
            if not self.ask(driver, "buttons") or not scenes.startswith("scene_base"):
                continue
            if scenes == "scene_base":
                return
            self.ask(driver, "key back")
        self.fail("the yard never came free")

    def read_save(self, name):
        """The record in a save file of the data directory, deciphered as the game deciphers it."""
        with (self.data / name).open("rb") as cipher:
            plain = subprocess.run([PROGRAMS / "tessel-open-save"], stdin=cipher, capture_output=True, check=True)
        return json.loads(plain.stdout)
