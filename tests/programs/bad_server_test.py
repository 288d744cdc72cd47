"""The game against a server that misbehaves."""

import functools
import http.server
import json
import os
import resource
import shutil
import socketserver
import subprocess
import sys
import tempfile
import threading

from programs import ADDRESS_SPACE_BYTES, NOW, PATIENCE_SECONDS, PROGRAMS, SANITIZED, ProgramTest

# The player is told that the server could not be reached, and plays on.
TO_THE_YARD = """\
until scene_offline_popup 30
tap name_button
until scene_base
expect scenes = scene_base
quit
"""
BODY_CHUNK = b"x" * 65536
# Far above the bound on a reply, and far below what an unbounded one reaches before it runs out of memory.
MOST_EXTRA_KIB = 200 * 1024


class EndlessReplies(socketserver.ThreadingTCPServer):
    """Answers every request with a body that never ends, with the announced length, if any, until the client leaves."""

    daemon_threads = True

    def __init__(self, content_length=None):
        super().__init__(("127.0.0.1", 0), EndlessReply)
        self.head = b"HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
        if content_length is not None:
            self.head += b"Content-Length: %d\r\n" % content_length
        self.head += b"\r\n"

    def url(self):
        return "http://127.0.0.1:%d/" % self.server_address[1]


class EndlessReply(socketserver.StreamRequestHandler):
    def handle(self):
        while self.rfile.readline() not in (b"\r\n", b""):
            pass
        try:
            self.wfile.write(self.server.head)
            while True:
                self.wfile.write(BODY_CHUNK)
        except OSError:
            pass


REPLY_KEY = "flood of rows"
FLOODS = 3
ROWS = 10**6
FLOOD = {"ResponseTime": "", "ResultCode": 1, "Exception": "", "AccountObjects": [{}] * ROWS, "ResultDictionary": []}
# Of a reply's rows without a class, the log describes so many, in 34 bytes each, and counts the rest.
DESCRIBED_ROWS = 10
LOG_BYTES = 16 * 2**20
# Room for the saves and twice the log's bound, and a third of what the floods would write if each row were described.
DISK = "32m"
STARTING_BONES = 5000
# The game tries the server at its start and at each timed save of the yard, and tells the player each time.
THROUGH_THE_FLOODS = """\
until scene_offline_popup 30
tap name_button
until scene_base
wait 306
until scene_offline_popup
tap name_button
wait 306
until scene_offline_popup
tap name_button
wait 10
money gamemoney03
quit
"""


class FloodReplies(http.server.ThreadingHTTPServer):
    """Answers the first requests with a reply of a million rows that name no class, and the rest with a failure."""

    daemon_threads = True

    def __init__(self):
        super().__init__(("127.0.0.1", 0), FloodReply)
        self.floods_left = FLOODS
        self.lock = threading.Lock()
        text = json.dumps(FLOOD, separators=(",", ":")).encode()
        sealed = subprocess.run([PROGRAMS / "tessel-seal-reply", REPLY_KEY], input=text, capture_output=True,
                                check=True, timeout=PATIENCE_SECONDS)
        self.flood = sealed.stdout

    def url(self):
        return "http://127.0.0.1:%d/" % self.server_address[1]


class FloodReply(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        self.rfile.read(int(self.headers["Content-Length"]))
        with self.server.lock:
            is_flood = self.server.floods_left > 0
            self.server.floods_left -= is_flood
        self.send_response(200 if is_flood else 500)
        body = self.server.flood if is_flood else b""
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *arguments):
        pass


@functools.cache
def private_mounts_refused():
    """Why this system gives a test no mounts of its own, or None when it does: they need a user namespace, which some
    systems and containers refuse."""
    # Some systems give the namespace but refuse the mount in it, so the probe mounts as the test does.
    try:
        with tempfile.TemporaryDirectory(prefix="tessel-probe-") as folder:
            probe = subprocess.run(["unshare", "--map-root-user", "--mount", "mount", "-t", "tmpfs", "-o", "size=1m",
                                    "probe", folder], capture_output=True, text=True, timeout=PATIENCE_SECONDS)
    except OSError as error:
        return str(error)
    return None if probe.returncode == 0 else probe.stderr.strip() or f"status {probe.returncode}"


class BadServerTest(ProgramTest):
    def drive_to_the_yard(self, *options):
        """The driver's answers and its peak memory in KiB."""
        shutil.rmtree(self.data, ignore_errors=True)
        self.write_starting_save("regular")
        driver = self.start("tessel-drive", "--data-dir", self.data, "--now", NOW, *options)
        if not SANITIZED:
            resource.prlimit(driver.pid, resource.RLIMIT_AS, (ADDRESS_SPACE_BYTES, ADDRESS_SPACE_BYTES))
        watchdog = threading.Timer(PATIENCE_SECONDS, driver.kill)
        watchdog.start()
        self.addCleanup(watchdog.cancel)
        driver.stdin.write(TO_THE_YARD)
        driver.stdin.close()
        answers = driver.stdout.read().splitlines()
        errors = driver.stderr.read()
        _, status, usage = os.wait4(driver.pid, 0)
        driver.returncode = os.waitstatus_to_exitcode(status)
        self.assertEqual((driver.returncode, errors), (0, ""))
        self.assertEqual(answers, ["= "] * TO_THE_YARD.count("\n"))
        return usage.ru_maxrss

    def serve(self, content_length=None):
        server = EndlessReplies(content_length)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        return server.url()

    def test_a_reply_that_never_ends_costs_no_more_than_its_bound(self):
        offline = self.drive_to_the_yard("--offline")
        for content_length in (None, 10**12):
            with self.subTest(content_length=content_length):
                peak = self.drive_to_the_yard("--server", self.serve(content_length))
                self.assertLess(peak, offline + MOST_EXTRA_KIB)

    def drive_on_a_small_disk(self, commands, *options):
        """The driver's answers, with the data directory on a disk of its own that the log could fill, where the system
        lets the test mount one, and otherwise where it is."""
        drive = [PROGRAMS / "tessel-drive", "--data-dir", self.data, *options]
        refusal = private_mounts_refused()
        kept = self.home / "kept"
        if refusal:
            print(f"\n{self.id()}: the data directory stays on the machine's disk, so that the saves' room on a full "
                  f"disk goes unchecked, as this system refuses a private mount: {refusal}", file=sys.stderr)
            command = drive
        else:
            shutil.copytree(self.data, kept)
            # The disk lasts as long as the driver's private view of the mounts, so what it holds is copied out at the
            # end.
            script = 'mount -t tmpfs -o size=%s,mode=700 small "$1" && cp -a "$2"/. "$1" && shift 2 && "$@"; ' \
                     'status=$?; rm -rf "$KEPT" && cp -a "$DATA" "$KEPT"; exit $status'
            command = ["unshare", "--map-root-user", "--mount", "sh", "-c", script % DISK, "sh", self.data, kept,
                       *drive]
        environment = self.environment | {"DATA": str(self.data), "KEPT": str(kept)}
        result = subprocess.run(command, input=commands, capture_output=True, text=True, env=environment,
                                timeout=PATIENCE_SECONDS)
        if not refusal:
            shutil.rmtree(self.data)
            kept.rename(self.data)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        return result.stdout.splitlines()

    def test_floods_of_rows_without_a_class_leave_a_bounded_log_and_room_for_the_saves(self):
        self.write_starting_save("regular")
        settings = self.home / "settings.json"
        settings.write_text(json.dumps({"replyKey": REPLY_KEY}))
        server = FloodReplies()
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)

        answers = self.drive_on_a_small_disk(THROUGH_THE_FLOODS, "--server", server.url(), "--settings", settings,
                                             "--now", NOW)
        self.assertEqual(server.floods_left, 0)
        self.assertEqual(answers[:-2], ["= "] * (THROUGH_THE_FLOODS.count("\n") - 2))
        logs = [path for path in self.data.iterdir() if path.name.startswith("tessel.log")]
        # The bound itself, which no reply reaches any more, is the engine's tests' to show.
        self.assertLessEqual(sum(path.stat().st_size for path in logs), LOG_BYTES)
        # Each flood is told by its first rows and the count of the rest, so that no line of the run leaves the log.
        lines = (self.data / "tessel.log").read_text().splitlines()
        self.assertEqual(lines.count("bundle size: 0"), FLOODS * DESCRIBED_ROWS)
        self.assertEqual(lines.count(f"{ROWS - DESCRIBED_ROWS} more rows without a class"), FLOODS)
        self.assertFalse((self.data / "tessel.log.old").exists())

        # What the yard earned in those ten minutes is saved, give or take the seconds that the check itself plays.
        played = int(answers[-2][2:])
        saved = int(self.drive("wait 6\nmoney gamemoney03", "--offline", "--now", NOW)[-1][2:])
        self.assertGreater(played, STARTING_BONES)
        self.assertGreaterEqual(saved, played)
        self.assertLess(saved, played + STARTING_BONES // 10)
