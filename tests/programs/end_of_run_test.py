"""The end of a run: with every save working it sends nothing; with saves that fail, what was played since the last
upload is kept on the server, if it can be."""

import shutil
import signal

from programs import NOW, PATIENCE_SECONDS, SANITIZED, ProgramTest

MONEY_FILE = "gamemoney.sav.new"
BONES = "gamemoney03"
# A few minutes in the yard, whose timed upload comes only every 300 s; the sanitizers make each second slower.
YARD_SECONDS = 100 if SANITIZED else 240
# Two ways to end a run from the driver, once signed in and in the yard: the quit prompt's button, whose opening saves
# and uploads, and the driver's own `quit`, which closes as the window's close button does.
QUITS = (
    ("the prompt's Quit", ("key back  # the notice of the day", "until scene_post_popup", "key back",
                           "until scene_base", "key back", "until scene_exit_popup", "wait 1"), "tap name_button_quit"),
    ("the driver's quit", ("wait 1",), "quit"),
)


class EndOfRunTest(ProgramTest):
    def block_money(self):
        in_the_way = self.data / f"{MONEY_FILE}.temp"
        in_the_way.mkdir()
        return in_the_way

    def cannot_save(self, in_the_way):
        return (f"tessel-drive: cannot write the save file {self.data / MONEY_FILE}: "
                f"{in_the_way} is in the way: Is a directory")

    def test_a_normal_quit_sends_nothing_to_the_server(self):
        for name, prepare, leave in QUITS:
            with self.subTest(name):
                shutil.rmtree(self.data, ignore_errors=True)
                self.write_starting_save("veteran")
                proxy = self.start_server_behind_proxy()
                game = self.start("tessel-drive", "--data-dir", self.data, "--server", proxy.url(), "--now", NOW)
                self.ask(game, "wait 8  # signs in, loads and opens the yard")
                for command in prepare:
                    self.ask(game, command)
                self.assertIn("LoadUserData", proxy.calls(), "signed in")
                before = proxy.calls()
                self.assertEqual(game.communicate(leave + "\n", PATIENCE_SECONDS)[1], "")
                self.assertEqual(game.returncode, 0)
                self.assertEqual(proxy.calls()[len(before):], [])

    def test_what_was_played_while_the_money_could_not_be_saved_is_on_the_server_after_quit(self):
        self.write_starting_save("veteran")
        self.drive("wait 320  # signs in, and the yard's timed save uploads", "--now", NOW)
        uploaded = self.server_save()["gamemoney"][BONES]
        in_the_way = self.block_money()
        result = self.run_program("tessel-drive", "--data-dir", self.data, "--now", NOW,
                                  commands=f"wait {YARD_SECONDS}\nmoney {BONES}\n")
        self.assertEqual((result.returncode, result.stderr), (2, self.cannot_save(in_the_way) + "\n"))
        shown = int(result.stdout.splitlines()[1][2:])
        self.assertGreater(shown, uploaded, "the yard earns")
        self.assertGreaterEqual(self.server_save()["gamemoney"][BONES], shown)

        in_the_way.rmdir()
        answers = self.drive(f"wait 6\nmoney {BONES}", "--now", NOW)
        self.assertGreaterEqual(int(answers[1][2:]), shown)

    def test_with_a_later_save_on_the_server_the_line_says_that_nothing_was_uploaded(self):
        self.write_starting_save("veteran")
        in_the_way = self.block_money()
        game = self.start("tessel-drive", "--data-dir", self.data, "--now", NOW)
        self.ask(game, "wait 10  # signs in and plays")
        self.set_server_save({"config": {"PlayTime": 10**9}})  # as another device could have left it meanwhile
        _, errors = game.communicate("quit\n", PATIENCE_SECONDS)
        words = "nothing was uploaded, as the server holds a later save"
        self.assertEqual((game.returncode, errors), (2, f"{self.cannot_save(in_the_way)}; {words}\n"))
        self.assertEqual(self.server_save(), {"config": {"PlayTime": 10**9}})

    def test_with_the_server_down_at_the_end_the_line_says_that_the_upload_failed(self):
        for stop, words in ((signal.SIGTERM, "the upload to the server failed too"),
                            (signal.SIGSTOP, "the upload to the server failed too: no answer within 2 s")):
            with self.subTest(server=stop.name):
                shutil.rmtree(self.data, ignore_errors=True)
                self.write_starting_save("veteran")
                in_the_way = self.block_money()
                server = self.start("tessel-server", "--data-dir", self.home / f"server-{stop.name}")
                address = server.stdout.readline().split()[-1]
                game = self.start("tessel-drive", "--data-dir", self.data, "--server", address)
                self.ask(game, "wait 30  # signs in and plays")
                server.send_signal(stop)  # gone, or there but never answering
                _, errors = game.communicate("quit\n", PATIENCE_SECONDS)
                self.assertEqual((game.returncode, errors), (2, f"{self.cannot_save(in_the_way)}; {words}\n"))
                server.kill()
