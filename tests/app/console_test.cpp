/*
 * Drives the cheat console both by taps at fixed screen points and by command lines given
 * directly, then compares the result text with the state of the game. Opening the panel also gives
 * its input the focus; running a line and reading the results both find the panel through that
 * focus, so they work only once it is open.
 */
#include "app/cheat_commands.h"
#include "app/cheat_controller.h"
#include "app/tsl_main.h"
#include "core/version.h"
#include "engine/director.h"
#include "engine/label.h"
#include "progress/gaevolution_progress.h"
#include "support/game_fixture.h"

namespace {

constexpr char kTapButton[] = "tap 210 1036";
constexpr char kTapInput[] = "tap 540 590";
constexpr char kTapRun[] = "tap 540 610";
constexpr char kTapOutside[] = "tap 590 610";

class ConsoleTest : public GameTest {
protected:
    void SetUp() override { startOnField(); }

    static CheatController& console() { return *CheatController::getInstance(); }
    static engine::EditBox& input() { return *engine::director().input().focus(); }

    void build() {
        // A build with the console enabled already has the layer after the start, so it is made
        // here only for the others.
        if (!isEnableCheat()) console().buildCheatLayer(TslMain::getInstance());
    }

    void open() {
        build();
        play(kTapButton);
        play(kTapInput);
    }

    void run(const std::string& line) {
        input().setText(line);
        play(kTapRun);
    }

    static std::string results() {
        return input().getParent()->getChildByName<engine::Label>("CheatResultList")->getString();
    }
};

TEST_F(ConsoleTest, TheButtonExistsOnlyInABuildWithTheConsole) {
    play(kTapButton);
    EXPECT_EQ(console().isOpen(), isEnableCheat());
}

TEST_F(ConsoleTest, EachLineHasItsResult) {
    // The lines run in this order on one game, and the checks after the loop depend on what they
    // add up to.
    const std::pair<const char*, const char*> kCases[] = {
        {"", "[ERROR] not find command"},
        {"foo", "[ERROR] not find command"},
        {"c", "[clear] "},
        {"sn", "scene_base"},
        {"pop", "[popscene] popscene"},
        {"push", "[pushscene] "},
        {"sg gamemoney04", "[setgamemoney] "},
        {"sg gamemoney04 7.9", "[setgamemoney] set gamemoney04 7.9"},
        {"Game_Money gamemoney04 2.5", "[gamemoney] add gamemoney04 2.5"},
        {"g gamemoney04", "[gamemoney] add gamemoney04 0"},
        {"g gamemoney07 1e30", "[gamemoney] add gamemoney07 1e+30"},
        {"gva 1", "[gaevolutionall] gaevolutionall set : 1"},
        {"gv unique_dog_type2 2", "[gaevolution] set unique_dog_type2 2"},
    };
    for (const auto& [line, result] : kCases) EXPECT_EQ(runCheatLine(line), result);
    EXPECT_THAT(runCheatLine("sv"), testing::StartsWith("[server] server http://"));

    // Amounts count in whole units although the result repeats them as typed: 7.9 sets 7, 2.5 adds
    // 2, and the line without an amount adds 0, which makes 9.
    EXPECT_EQ(play("money gamemoney04"), "9");
    EXPECT_EQ(play("text name_dog_money3"), "9") << "the counter in view follows the console";
    // The line for all dogs set both to 1. The one after it moved only the second to 2.
    EXPECT_EQ(GaevolutionProgress::getInstance()->getAdoptState("unique_dog_type1"), AdoptState::Unlocked);
    EXPECT_EQ(GaevolutionProgress::getInstance()->getAdoptState("unique_dog_type2"), AdoptState::Adopted);
}

TEST_F(ConsoleTest, ThePanelTakesEveryTouchUntilOneFallsOutside) {
    open();
    run("push scene_package_popup");
    // The tap lies outside the panel and closes it, but must not reach the popup beneath.
    play("wait 0.5\n tap 320 398\n wait 0.5");
    EXPECT_FALSE(console().isOpen());
    EXPECT_EQ(play("scenes"), "scene_base scene_package_popup") << "that touch fell on the popup's close button";

    play(kTapButton);
    play(kTapInput);
    EXPECT_EQ(results(), "[pushscene] \n");
    play(kTapOutside);
    EXPECT_FALSE(console().isOpen());
}

TEST_F(ConsoleTest, KeepsTwentyResultsAndAHistoryWithoutRepeats) {
    open();
    for (int amount = 1; amount <= 25; ++amount) run("sg gamemoney04 " + std::to_string(amount));
    // Of 25 results the latest 20 stay, so the oldest one left is that of amount 6.
    EXPECT_THAT(results(), testing::StartsWith("[setgamemoney] set gamemoney04 6\n"));

    // Repeats the latest line. Were it stored twice, the step back from 25 would show 25 again
    // instead of 24.
    run("sg gamemoney04 25");
    using engine::Key;
    for (const auto& [key, amount] :
         {std::pair{Key::Down, "25"}, {Key::Up, "24"}, {Key::F11, "23"}, {Key::F12, "24"}}) {
        game().hitKey(key);
        EXPECT_THAT(input().getText(), testing::EndsWith(amount));
    }
}

TEST_F(ConsoleTest, TheLogSceneShowsTheLatestLinesThatPassTheFilter) {
    build();
    for (int line = 0; line < 160; ++line) console().addCheatLog(LogType::Skill, "line " + std::to_string(line));
    // The same call opens the log scene when it is closed and closes it when it is open.
    const auto toggleLog = [this] {
        console().setCheatLogLayer();
        play("wait 0.5");
    };
    console().setLogFilter("line 9");
    toggleLog();
    EXPECT_THAT(game().object("name_skill_log_text").getShownText(), testing::StartsWith("line 90\nline 91\n"));

    play("tap name_log_clear_button");
    toggleLog();
    EXPECT_EQ(play("scenes"), "scene_base");
    toggleLog();
    EXPECT_EQ(play("text name_skill_log_text"), "end");
}

}  // namespace
