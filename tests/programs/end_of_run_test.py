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
# An answer that comes this much after the server has given it comes after the end's 2 s; and what the line says then.
LATE_ANSWER_SECONDS = 3
LATE_UPLOAD = "the upload to the server got no answer in time, so the server may not hold this run"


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

    def quit_with_the_money_unsaved(self, address, before_quit):
        """Plays with that server while the money cannot be saved, runs `before_quit` and quits; answers the line that
        follows the one on the money."""
        self.write_starting_save("veteran")
        in_the_way = self.block_money()
        game = self.start("tessel-drive", "--data-dir", self.data, "--server", address)
        self.ask(game, "wait 30  # signs in and plays")
        before_quit()
        _, errors = game.communicate("quit\n", PATIENCE_SECONDS)
        self.assertEqual(game.returncode, 2)
        self.assertTrue(errors.startswith(self.cannot_save(in_the_way) + "; "), errors)
        return errors[len(self.cannot_save(in_the_way)) + 2:]

    def test_with_the_server_down_at_the_end_the_line_says_that_the_upload_failed(self):
        for stop, words in ((signal.SIGTERM, "the upload to the server failed too"),
                            (signal.SIGSTOP, LATE_UPLOAD)):
            with self.subTest(server=stop.name):
                shutil.rmtree(self.data, ignore_errors=True)
                server = self.start("tessel-server", "--data-dir", self.home / f"server-{stop.name}")
                address = server.stdout.readline().split()[-1]
                # gone, or there but never answering
                self.assertEqual(self.quit_with_the_money_unsaved(address, lambda: server.send_signal(stop)),
                                 words + "\n")
                server.kill()

    def test_an_upload_at_the_end_that_is_answered_late_is_not_called_a_failure(self):
        proxy = self.start_server_behind_proxy()
        calls_before_quit = []

        def hold_the_upload():
            proxy.hold("SaveUserData", LATE_ANSWER_SECONDS)
            calls_before_quit.extend(proxy.calls())

        self.assertEqual(self.quit_with_the_money_unsaved(proxy.url(), hold_the_upload), LATE_UPLOAD + "\n")
        self.assertEqual(proxy.calls()[len(calls_before_quit):], ["LoadUserData", "SaveUserData"],
                         "the end's own upload, and nothing else")
        self.assertIn("gamemoney", self.server_save(), "the server took it")
