"""The game with a post box far longer than the box lists, and one that is emptied in a run cut short."""

import resource
import sqlite3
import time

from programs import ADDRESS_SPACE_BYTES, ARRIVAL_ROUNDS, NOW, PATIENCE_SECONDS, SANITIZED, ProgramTest

# Near the most that one reply may hold, which is 16 MiB.
POSTS = 100_000
# The box lists the default number of rows, 1,000: the welcome gift and the lowest of the others.
OPEN_AND_CLOSE = """\
until scene_post_popup 60
expect text name_post_group_1/name_text_2 = Welcome to Tessel!
expect text name_post_group_1000/name_text_2 = Gift number 999
key back
until scene_base
quit
"""

PAW_PRINTS = "gamemoney06"
# As many as the box lists, of one paw print each.
TAKEN_POSTS = 1000
# The game is killed once this many posts have left the server: early, midway and late in the run, so that the kill
# always lands in it, however busy the machine. The sanitized build takes ten times as long for each post, so there
# all its kills come early in the run, where they cost the test less time.
KILL_AFTER_POSTS = (1, 50, 120) if SANITIZED else (1, 400, 800)
# How often the server's posts are counted while the run goes on.
COUNT_SECONDS = 0.002
# The quit comes this many of the game's seconds after the tap on "Take all": at once, and twice later in the run, which
# takes one post a frame. The sanitized build takes ten times as long for each post, so it quits earlier.
QUIT_AFTER_SECONDS = (0, 0.5, 1) if SANITIZED else (0, 1, 3)
# The most that the end of a run may take once it asks for no more posts, as the one on its way comes at once. The
# sanitized build takes several times as long to pay and save that post and to close, but still less than the end's 2 s
# wait, which a quit that kept taking posts would use up.
QUIT_SECONDS = 2 if SANITIZED else 1

class PostBoxTest(ProgramTest):
    def set_up_post_box(self, gifts, keep_welcome=True):
        """Starts the game once, so that the server knows the player, then adds the (title, money, amount) gifts."""
        self.write_starting_save("regular")
        self.drive("until scene_post_popup 30\nquit\n", "--now", NOW)
        with sqlite3.connect(self.data / "server.db") as database:
            (user,) = database.execute("SELECT user FROM posts").fetchone()
            if not keep_welcome:
                database.execute("DELETE FROM posts")
            database.executemany("INSERT INTO posts (user, title, money, amount) VALUES (?, ?, ?, ?)",
                                 ((user, *gift) for gift in gifts))
        database.close()

    def paw_prints_after_arrival(self):
        driver = self.start("tessel-drive", "--data-dir", self.data, "--now", NOW)
        for _ in range(ARRIVAL_ROUNDS):
            self.ask(driver, "wait 0.5")
            if self.ask(driver, "scenes").startswith("scene_base"):
                return int(self.ask(driver, "money " + PAW_PRINTS))
        self.fail("the game never reached the field")

    def test_a_reply_of_a_hundred_thousand_posts_opens_the_box_within_three_gigabytes(self):
        self.set_up_post_box(("Gift number %d" % number, "gamemoney04", number) for number in range(1, POSTS + 1))

        driver = self.start("tessel-drive", "--data-dir", self.data, "--now", NOW)
        if not SANITIZED:
            resource.prlimit(driver.pid, resource.RLIMIT_AS, (ADDRESS_SPACE_BYTES, ADDRESS_SPACE_BYTES))
        answers, errors = driver.communicate(OPEN_AND_CLOSE, PATIENCE_SECONDS)
        self.assertEqual((driver.returncode, errors), (0, ""))
        self.assertEqual(answers.splitlines(), ["= "] * OPEN_AND_CLOSE.count("\n"))

    def open_box(self):
        """A driver in front of the post box, which opens at the start, and the paw prints that the player has then."""
        driver = self.start("tessel-drive", "--data-dir", self.data, "--now", NOW)
        self.ask(driver, "until scene_post_popup 60")
        return driver, int(self.ask(driver, "money " + PAW_PRINTS))

    def open_taken_posts(self):
        """The same, in front of a box of TAKEN_POSTS posts."""
        self.set_up_post_box((("Paw print", PAW_PRINTS, 1),) * TAKEN_POSTS, keep_welcome=False)
        return self.open_box()

    def kill_while_taking_all(self, posts):
        """The paw prints that the player has after a restart, less those from before, and the posts that left the
        server."""
        driver, before = self.open_taken_posts()
        # The driver moves the game on only while a command runs: this one lasts until the run ends.
        driver.stdin.write("tap name_button_right\nuntil scene_post_popup %d\n" % PATIENCE_SECONDS)
        driver.stdin.flush()
        self.await_condition(lambda: TAKEN_POSTS - self.posts_on_the_server() >= posts,
                             lambda: time.sleep(COUNT_SECONDS))
        driver.kill()
        driver.wait()
        taken = TAKEN_POSTS - self.posts_on_the_server()
        self.assertLess(taken, TAKEN_POSTS, "the run had ended before the kill")
        return self.paw_prints_after_arrival() - before, taken

    def assert_kept_what_left_the_server(self, stage):
        paid, taken = self.kill_while_taking_all(KILL_AFTER_POSTS[stage])
        # The server forgets a post as it answers, so a kill after its answer and before the game has saved the reply
        # takes that one post along. The game asks for the next only once it has saved the last: one is the most.
        self.assertIn(taken - paid, (0, 1), "%d posts left the server, and %d were kept" % (taken, paid))

    def test_a_kill_early_in_taking_all_keeps_each_post_that_left_the_server(self):
        self.assert_kept_what_left_the_server(0)

    def test_a_kill_midway_through_taking_all_keeps_each_post_that_left_the_server(self):
        self.assert_kept_what_left_the_server(1)

    def test_a_kill_late_in_taking_all_keeps_each_post_that_left_the_server(self):
        self.assert_kept_what_left_the_server(2)

    def test_a_quit_while_taking_all_keeps_each_post_that_left_the_server_and_ends_at_once(self):
        driver, before = self.open_taken_posts()
        for seconds in QUIT_AFTER_SECONDS:
            with self.subTest(quit_after_seconds=seconds):
                posts_before = self.posts_on_the_server()
                self.ask(driver, "tap name_button_right")
                self.ask(driver, f"wait {seconds}")
                quit_began = time.monotonic()
                _, errors = driver.communicate("quit\n", PATIENCE_SECONDS)
                quit_seconds = time.monotonic() - quit_began
                self.assertEqual((driver.returncode, errors), (0, ""))
                taken = posts_before - self.posts_on_the_server()
                self.assertLess(taken, posts_before, "the run had ended before the quit")
                # The next start pays each post that left the server, and nothing more.
                driver, after = self.open_box()
                self.assertEqual(after - before, taken)
                self.assertLess(quit_seconds, QUIT_SECONDS)
                before = after
