"""The script driver's answers, and that a run repeats exactly."""

import re
import shutil
import struct

from programs import NOW, ProgramTest

DIALOGUE = [
    ("scenes  # the first thing on the screen", "= scene_title"),
    ("buttons", "= "),
    ("text name_update_button/name_text", "= Update"),
    ("text name_background", "! .*no label"),
    ("tap name_update_button", "! .*hidden"),
    ("tap name_nothing", "! .*name_nothing"),
    ("until scene_hotel 0.5", "! .*scene_title.*"),
    ("fetch", "! .*fetch"),
    ("wait soon", "! .*soon.*"),
    ("wait -1", "! .+"),
    ("tap 1", "! .+"),
    ("key home", "! .*home"),
    ("scenes please", "! .*please"),
    ("background", "= "),
    ("wait 60", "= "),
    ("tap 320 568", "! .*background"),
    ("foreground", "= "),
    ("expect scenes = scene_title", "= "),
    ("expect scenes = scene_base", "! .*scene_title.*"),
    ("expect missing =", "= "),
    ("wait 3", "= "),
    ("money gamemoney04", "= 100"),
    ("dogs", r"= 1:dog01:\d+:\d+ 2:dog01:\d+:\d+ 3:dog02:\d+:\d+ 4:dog03:\d+:\d+"),
    ("stats", r"= nodes=\d+ textures=\d+"),
    ("shot absent/frame.png", "! .*absent/frame.png"),
    ("shot frame.png", "= "),
    ("quit", "= "),
]


class DriverTest(ProgramTest):
    def test_every_command_gets_one_line_and_nothing_else_is_printed(self):
        self.write_starting_save("regular")
        commands = "\n".join(["# a comment", "", *(command for command, _ in DIALOGUE), "scenes"])
        answers = self.drive(commands, "--now", NOW)
        for (command, wanted), answer in zip(DIALOGUE, answers, strict=True):
            self.assertTrue(re.fullmatch(wanted, answer), f"{command}: {answer}")
        self.assertEqual(struct.unpack(">II", (self.home / "frame.png").read_bytes()[16:24]), (640, 1136))

    def test_a_script_ends_at_its_first_failure(self):
        for script, status, marks in (("scenes\nwait 1\n", 0, "=="), ("scenes\ntap name_nothing\nscenes\n", 1, "=!")):
            (self.home / "a.play").write_text(script)
            result = self.run_program("tessel-drive", "a.play")
            self.assertEqual(result.returncode, status)
            self.assertEqual("".join(line[0] for line in result.stdout.splitlines()), marks)

    def test_it_ends_when_nobody_reads_its_answers(self):
        driver = self.start("tessel-drive", "--data-dir", self.data)
        driver.stdout.close()
        print("scenes", file=driver.stdin, flush=True)
        self.assertEqual(driver.wait(timeout=60), 2)

    def test_replies_come_as_late_as_asked(self):
        answers = self.drive("wait 4\nscenes", "--reply-delay", "120")
        self.assertEqual(answers[-1], "= scene_title scene_network_loading")

    def saves_after(self, commands, seed):
        shutil.rmtree(self.data, ignore_errors=True)
        self.write_starting_save("veteran")
        answers = self.drive(commands, "--seed", seed, "--now", NOW)
        return answers, {file.name: file.read_bytes() for file in self.data.glob("*.sav*")}

    def test_the_same_seed_clock_and_script_give_the_same_saves(self):
        script = "wait 4\nmonkey 150\nscenes\ndogs\nstats"
        first = self.saves_after(script, "7")
        self.assertEqual(self.saves_after(script, "7"), first)
        self.assertNotEqual(self.saves_after(script, "8")[1], first[1])

    def test_looking_changes_nothing(self):
        looks = "scenes\nbuttons\ndogs\nmoney gamemoney04\nmoney biscuits\nstats\nmissing\nshot frame.png\n"
        _, unwatched = self.saves_after("wait 4\nwait 2", "7")
        _, watched = self.saves_after(f"{looks}wait 4\n{looks}wait 2", "7")
        self.assertEqual(watched, unwatched)

    def test_quitting_on_the_title_keeps_the_saves(self):
        self.write_starting_save("regular")
        self.drive("wait 1\nbackground\nforeground\nquit", "--now", NOW)
        self.assertEqual(self.drive("wait 4\nmoney gamemoney04", "--now", NOW, "--offline")[-1], "= 100")
