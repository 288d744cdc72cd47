"""The game with a post box far longer than the box lists."""

import resource
import sqlite3

from programs import ADDRESS_SPACE_BYTES, NOW, PATIENCE_SECONDS, SANITIZED, ProgramTest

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


class PostBoxTest(ProgramTest):
    def fill_post_box(self):
        with sqlite3.connect(self.data / "server.db") as database:
            (user,) = database.execute("SELECT user FROM posts").fetchone()
            database.executemany("INSERT INTO posts (user, title, money, amount) VALUES (?, ?, 'gamemoney04', ?)",
                                 ((user, "Gift number %d" % number, number) for number in range(1, POSTS + 1)))
        database.close()

    def test_a_reply_of_a_hundred_thousand_posts_opens_the_box_within_three_gigabytes(self):
        self.write_starting_save("regular")
        self.drive("until scene_post_popup 30\nquit\n", "--now", NOW)
        self.fill_post_box()

        driver = self.start("tessel-drive", "--data-dir", self.data, "--now", NOW)
        if not SANITIZED:
            resource.prlimit(driver.pid, resource.RLIMIT_AS, (ADDRESS_SPACE_BYTES, ADDRESS_SPACE_BYTES))
        answers, errors = driver.communicate(OPEN_AND_CLOSE, PATIENCE_SECONDS)
        self.assertEqual((driver.returncode, errors), (0, ""))
        self.assertEqual(answers.splitlines(), ["= "] * OPEN_AND_CLOSE.count("\n"))
