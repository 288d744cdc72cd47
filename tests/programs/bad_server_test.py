"""The game against a server that misbehaves."""

import os
import resource
import shutil
import socketserver
import threading

from programs import ADDRESS_SPACE_BYTES, NOW, PATIENCE_SECONDS, SANITIZED, ProgramTest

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
