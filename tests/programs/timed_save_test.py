"""The yard's timed save while a kind of the player's data cannot be saved."""

from programs import NOW, ProgramTest

MONEY_FILE = "gamemoney.sav.new"


class TimedSaveTest(ProgramTest):
    def play_time_on_disk(self):
        return self.read_save("configuration.sav.new")["config"]["PlayTime"]

    def test_the_play_time_on_disk_waits_while_the_money_cannot_be_saved(self):
        self.write_starting_save("regular")
        driver = self.start("tessel-drive", "--data-dir", self.data, "--now", NOW, "--offline")
        for command in ("until scene_offline_popup 30", "tap name_button", "until scene_base",
                        "wait 16  # the yard's first timed save"):
            self.ask(driver, command)
        played = self.play_time_on_disk()
        in_the_way = self.data / f"{MONEY_FILE}.temp"
        in_the_way.mkdir()
        self.ask(driver, "wait 40  # two more")
        self.assertEqual(self.play_time_on_disk(), played)

        _, errors = driver.communicate("quit\n")
        self.assertEqual((driver.returncode, errors),
                         (2, f"tessel-drive: cannot write the save file {self.data / MONEY_FILE}: "
                             f"{in_the_way} is in the way: Is a directory\n"))
        self.assertEqual(self.play_time_on_disk(), played)
