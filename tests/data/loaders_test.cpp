/*
 * Feeds small hand-written JSON tables to the data loaders and pins how rows become lookups: which
 * row wins among duplicates, what order rows take, and what a failed lookup answers. Each test
 * first writes its tables into a temporary asset folder and then asks the loaders' shared
 * instances, so a table has to be in place before its loader is first used. The fixture collects
 * log lines during a test and drops the singletons afterwards, which keeps one test's rows out of
 * the next. Expected values are chosen so that file order, keycode order and level order give
 * different answers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "data/costume_loader.h"
#include "data/dog_chat_loader.h"
#include "data/dog_loader.h"
#include "data/episode_loader.h"
#include "data/mission_loader.h"
#include "data/notice_loader.h"
#include "data/player_levels.h"
#include "data/quest_loader.h"
#include "data/sns_text_loader.h"
#include "data/text_loader.h"
#include "data/unique_dog_loader.h"
#include "data/unique_dog_skill_level_up_loader.h"
#include "data/unique_dog_skill_loader.h"
#include "data/upgrade_loader.h"
#include "engine/log.h"
#include "engine/missing.h"
#include "support/temp_game_dirs.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

using TextKeys = std::vector<std::string>;
// Passed to put() as the texts to fill in for dog rows. The test of unique dogs copies this list
// and appends five more.
const TextKeys kDogTexts = {"name",  "name_secret", "dog_no",   "iconA",  "iconB",
                            "iconC", "text",        "dog_date", "dog_cm", "dog_kg"};

// Gives each test an empty asset folder and a fresh set of singletons. Tests call put() first and
// getInstance() after it.
class Loaders : public testing::Test {
protected:
    Loaders() {
        engine::setLogSink([this](std::string_view, std::string_view line) { log.emplace_back(line); });
    }
    // The sink captures `this`, so it is removed before `log` is destroyed. This body runs before
    // the members' destructors, so the singletons also go while `dirs` still exists.
    ~Loaders() override {
        engine::setLogSink(nullptr);
        destroyAllSingletons();
    }

    /// Writes a table's file. Rows that lack one of the `required` texts get a filler, to keep the cases short.
    void put(const std::string& name, std::string_view rows, const TextKeys& required = {}) {
        // A failed assertion here leaves put() alone: the calling test is marked as failed but
        // goes on, without the file.
        const Json given = Json::parse(rows);
        ASSERT_TRUE(given.isArray()) << rows;
        Json filled = Json::array();
        for (Json row : given.elements()) {
            for (const std::string& key : required) {
                // Only an absent key is filled; a value of the wrong type stays as given. Tables
                // that hold a row that is no object pass no `required` texts, so has() isn't asked
                // of such a row.
                if (!row.has(key)) row.set(key, "filler");
            }
            filled.push(row);
        }
        // The root member bears the file's name, as the loaders expect. A table under another root
        // member counts as empty, as the `_notice` case below shows.
        dirs.putAsset("json/" + name + ".json", Json::object({{name, filled}}).toString());
    }

    TempGameDirs dirs{TempGameDirs::Assets::Empty};
    std::vector<std::string> log;
};

// Covers a file cut off in mid-row, a file with the wrong root member, and files that don't exist.
// Lookups then answer null, "" or 0. The log stays empty, so an empty log alone doesn't prove that
// a table was read.
TEST_F(Loaders, MissingOrBrokenFilesGiveEmptyTables) {
    dirs.putAsset("json/_dog.json", R"({"_dog": [{"keycode")");
    dirs.putAsset("json/_notice.json", R"({"_other": [{"keycode": "a", "text": "b"}]})");
    EXPECT_EQ(DogLoader::getInstance()->getLastDogBundle(), nullptr);
    EXPECT_EQ(NoticeLoader::getInstance()->getNextRandomNoticeBundle(), nullptr);
    EXPECT_EQ(DogChatLoader::getInstance()->getRandomChat(), "");
    EXPECT_EQ(UpgradeLoader::getInstance()->getValue(UpgradeType::maxdog), 0);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Loaders, BadRowsAreSkippedWithALogLineEach) {
    // Four of the five rows are dropped, each for its own reason: an unknown type (the match is
    // case-sensitive), a text where a number belongs, a number as keycode, and a row that is no
    // object.
    put("_item_upgrade", R"([
        {"keycode": "kind", "type": "MaxDog"}, {"keycode": "number", "type": "fever", "cost": "5"},
        {"keycode": 7, "type": "fever"}, "no object", {"keycode": "good", "type": "fever"}])");
    const auto& rows = UpgradeLoader::getInstance()->getUpgradeDataBundles();
    ASSERT_THAT(rows, ElementsAre(Key("good")));
    // An absent cost becomes 0 and the row is kept, whereas a cost of the wrong type drops the
    // row.
    EXPECT_EQ(rows.at("good")->getCost(), 0);
    // Rows are counted from 0 in the log, so the fourth one is "row 3".
    EXPECT_THAT(
        log, ElementsAre(HasSubstr("\"type\""), HasSubstr("\"cost\""), HasSubstr("\"keycode\""), HasSubstr("row 3")));
}

// In byte order the keycodes run d10, d2, d3, d4, with levels 3, 3, 2 and 1. Level 3 is held
// twice, and d10 answers for it because it sorts before d2.
TEST_F(Loaders, DogLookupsFollowByteOrderAndTheLaterRowWins) {
    put("_dog", R"([
        {"keycode": "d2", "level": 3, "star_code": 1}, {"keycode": "d10", "level": 3, "star_code": 1},
        {"keycode": "d3", "level": 9}, {"keycode": "d3", "level": 2, "gain_bone": 5000000000},
        {"keycode": "d4", "level": 1, "star_code": 1}])",
        kDogTexts);
    const DogLoader& dogs = *DogLoader::getInstance();
    // The amount exceeds 32 bits, so income needs a 64-bit type. It comes from the later d3 row;
    // the earlier one gives no income.
    EXPECT_EQ(dogs.getDogBundle("d3")->getIncome(), 5'000'000'000);
    EXPECT_EQ(dogs.getDogBundle("D3"), nullptr);
    EXPECT_EQ(dogs.getLastDogBundle()->getKeycode(), "d10");
    EXPECT_EQ(dogs.getNextDogBundle("d3")->getKeycode(), "d10");
    EXPECT_EQ(dogs.getNextDogBundle("d2"), nullptr);
    // An unknown keycode counts as level 0, so the next dog is the one of level 1.
    EXPECT_EQ(dogs.getNextDogBundle("unknown")->getKeycode(), "d4");
    // Dogs of a star are numbered from 1 in keycode order: d10, d2, d4. d3 names no star and is
    // left out.
    const auto star = dogs.getDogBundleByStar(1);
    ASSERT_THAT(star, ElementsAre(Key(1), Key(2), Key(3)));
    EXPECT_EQ(star.at(3)->getKeycode(), "d4");
}

TEST_F(Loaders, UniqueDogsKeepFileOrderAndTheEarlierRowWins) {
    TextKeys texts = kDogTexts;
    texts.insert(texts.end(), {"icon_image_off", "icon_image_on", "open_quest", "basic_skill", "passive_skill"});
    put("_unique_dog", R"([
        {"keycode": "z", "dog_kg": -3, "take_condition": ["b", "a"]}, {"keycode": "z"},
        {"keycode": "a", "level": 9, "take_condition": "a"}, {"keycode": "bad", "dog_cm": 12}])",
        texts);
    const UniqueDogLoader& dogs = *UniqueDogLoader::getInstance();
    EXPECT_THAT(dogs.getBundles(), ElementsAre(Key(0), Key(1), Key(2)));
    // A number is accepted for this text. The second "z" row would have answered "filler", so this
    // also shows that the first row won.
    EXPECT_EQ(dogs.getBundle("z")->getDogKg(), "-3");
    EXPECT_THAT(dogs.getBundle("z")->TakeConditions, ElementsAre("b", "a"));
    // The 9 in the row is ignored: the level follows from the place in the file, and "a" is the
    // third row.
    EXPECT_EQ(dogs.getBundle("a")->getLevel(), 3);
    // A condition that is no array gives an empty list but doesn't cost the row.
    EXPECT_THAT(dogs.getBundle("a")->TakeConditions, IsEmpty());
}

TEST_F(Loaders, SkillLevelsAndRewardCaptions) {
    // All three rows get the same keycode, "filler", so the lookup has to go by skill type and
    // level together.
    put("_unique_dog_skill_levelup", R"([
        {"skill_type": "other", "skill_level": 2, "reward_count": 1},
        {"skill_type": "fetch", "skill_level": 2, "reward_count": 20},
        {"skill_type": "fetch", "skill_level": 1, "reward_count": 10}])",
        {"keycode", "cost_type"});
    put("_texts", R"([{"Keycode": "GainGameMoney04:", "Text": "Poop: "}])");
    EXPECT_EQ(UniqueDogSkillLevelUpLoader::getInstance()->getBundle("fetch", 2)->getRewardCount(), 20);
    EXPECT_EQ(UniqueDogSkillLevelUpLoader::getInstance()->getBundle("fetch", 3), nullptr);
    // The reward type is matched to a caption key that is spelled differently, "GainGameMoney04:".
    // A type without a caption gives an empty text.
    EXPECT_EQ(UniqueDogSkillLoader::getGameMoneyRewardSkillText("gamemoney04"), "Poop: ");
    EXPECT_EQ(UniqueDogSkillLoader::getGameMoneyRewardSkillText("gamemoney01"), "");
}

TEST_F(Loaders, ValuesAreFoundByKindAndThePlayersLevel) {
    put("_item_info", R"([{"keycode": "i", "type": "relax", "text": "one\\ntwo"}])", {"name", "icon", "cost_type"});
    put("_item_upgrade", R"([
        {"keycode": "b", "type": "relax", "item_level": 1, "state": 9},
        {"keycode": "a", "type": "relax", "item_level": 1, "state": 2.5},
        {"keycode": "c", "type": "relax", "item_level": 0, "state": 4}])");
    put("_item_upgrade2", R"([{"keycode": "s", "type": "maxsole", "item_level": 7, "state": 3}])");
    put("_mission_data", R"([{"keycode": "m", "type": "digging", "level": 1, "value": 12}])");
    const UpgradeLoader& upgrades = *UpgradeLoader::getInstance();
    EXPECT_EQ(upgrades.getUpgradeInfoBundle("i")->getText(), "one\ntwo");
    // No level source is set yet, so the upgrade is read at level 0 (row "c") and the mission
    // further down at level 1.
    EXPECT_EQ(upgrades.getValue(UpgradeType::relax), 4);
    // Rows "a" and "b" both claim level 1; "a" wins by keycode although "b" comes first in the
    // file.
    EXPECT_EQ(upgrades.getNextUpgradeDataBundle(UpgradeType::relax, 0)->getKeycode(), "a");
    EXPECT_EQ(upgrades.getNextUpgradeDataBundle(UpgradeType::relax, 1), nullptr);
    // The greatest int has no successor, so the search for the next level must not overflow here.
    EXPECT_EQ(upgrades.getNextUpgradeDataBundle(UpgradeType::relax, std::numeric_limits<int>::max()), nullptr);
    EXPECT_EQ(MissionLoader::getInstance()->getMaxValue(MissionType::digging), 12);

    // The loaders already exist at this point, so the level must be asked for at each call and not
    // kept from loading.
    PlayerLevels::getInstance()->upgrade = [](UpgradeType) { return 1; };
    PlayerLevels::getInstance()->strollUpgrade = [](StrollUpgradeType) { return 7; };
    PlayerLevels::getInstance()->mission = [](MissionType) { return 2; };
    EXPECT_EQ(upgrades.getValue(UpgradeType::relax), 2.5);
    EXPECT_EQ(StrollUpgradeLoader::getInstance()->getValue(StrollUpgradeType::maxsole), 3);
    EXPECT_EQ(MissionLoader::getInstance()->getMaxValue(MissionType::digging), 0);
}

TEST_F(Loaders, QuestsTruncateTheirCountAndKeepTheirTextsRaw) {
    put("_quest_list", R"([
        {"keycode": "a", "quest_type": "quest_type21", "quest_count": 12.9, "description": "x\\ny"},
        {"keycode": "b", "quest_type": "quest_type22"}, {"keycode": "c", "quest_type": "quest_type0"}])",
        {"icon", "title", "description", "description_end", "reward_type"});
    const QuestLoader& quests = *QuestLoader::getInstance();
    // Types 22 and 0 are no known quest types, so those rows are dropped.
    ASSERT_THAT(quests.getQuestDataBundles(), ElementsAre(Key("a")));
    EXPECT_EQ(quests.getQuestCount(QuestType::takeShareBonus, 0), 12);
    EXPECT_EQ(quests.getQuestCount(QuestType::takeShareBonus, 1), 0);
    // The backslash and the "n" stay two characters here, unlike in the upgrade text above, which
    // gets a real line break.
    EXPECT_EQ(quests.getQuestDataBundle("a")->getText(), "x\\ny");
}

TEST_F(Loaders, ACostumeOfAnUnknownSetIsKeptAsPlain) {
    put("_costume", R"([
        {"keycode": "b", "type": "ghost", "level": 4, "exchange_item": "piece"},
        {"keycode": "a", "type": "summer", "level": 4, "exchange_item": "piece"},
        {"keycode": "c", "type": "School", "level": 4, "exchange_item": "none"}])");
    const CostumeLoader& costumes = *CostumeLoader::getInstance();
    // "ghost" and "School" both fall back to plain, the latter because case counts. That puts "b"
    // and "c" on plain level 4, and "c" wins.
    EXPECT_EQ(costumes.getCostumeBundle(CostumeType::plain, 4)->getKeycode(), "c");
    EXPECT_EQ(costumes.getCostumeBundle(CostumeType::school, 4), nullptr);
    // Both "a" and "b" cost a "piece". The answer is the set of "a", though "b" stands first in
    // the file.
    EXPECT_EQ(costumes.getCostumeType("piece"), CostumeType::summer);
    EXPECT_EQ(costumes.getCostumeType("unused"), CostumeType::plain);
}

TEST_F(Loaders, GroupLookupsAddToTheCallersMapAndRenumberEpisodes) {
    put("_episode",
        R"([{"keycode": "c", "episode": 2}, {"keycode": "b", "episode": 3}, {"keycode": "a", "episode": 1}])",
        {"title", "type", "text", "image"});
    EpisodeLoader& episodes = *EpisodeLoader::getInstance();
    // Before any group lookup the index is the place in the file, so 1 is "c".
    EXPECT_EQ(episodes.getEpisodeDataBundle(1)->getKeycode(), "c");

    RowsByKeycode<EpisodeDataBundle> found{{"mine", nullptr}};
    episodes.getEpisodeDataBundlesByEpisode(2, found);
    EXPECT_THAT(found, ElementsAre(Key("c"), Key("mine")));
    // The group lookup changes the rows it finds: "c" moves from 1 to 3, its place in keycode
    // order. "a" and "b" aren't renumbered, so nothing holds index 1 until the next lookup reaches
    // "a".
    EXPECT_EQ(episodes.getEpisodeDataBundle("c")->getIndex(), 3);
    EXPECT_EQ(episodes.getEpisodeDataBundle(1), nullptr);

    // This variant takes episodes up to the given number, so "a" (1) joins "c" (2) while "b" (3)
    // stays out.
    episodes.getEpisodeDataBundlesByAddEpisode(2, found);
    EXPECT_THAT(found, ElementsAre(Key("a"), Key("c"), Key("mine")));
    EXPECT_EQ(episodes.getEpisodeDataBundle(1)->getKeycode(), "a");
}

TEST_F(Loaders, NoticesStartWithTheFirstAndNeverRepeatAKeycode) {
    put("_notice", R"([{"keycode": "z"}, {"keycode": "z"}, {"keycode": "a"}])", {"text"});
    for (int turn = 0; turn < 20; ++turn) {
        // After "z" only "a" has another keycode, even though a second "z" row exists, so the
        // random choice is forced to alternate.
        EXPECT_EQ(NoticeLoader::getInstance()->getNextRandomNoticeBundle()->getKeycode(), turn % 2 ? "a" : "z");
    }
}

TEST_F(Loaders, TheOnlyNoticeIsShownAgain) {
    put("_notice", R"([{"keycode": "z"}, {"keycode": "z"}])", {"text"});
    const auto first = NoticeLoader::getInstance()->getNextRandomNoticeBundle();
    // With no other keycode to turn to, the loader repeats the notice instead of answering null.
    EXPECT_EQ(NoticeLoader::getInstance()->getNextRandomNoticeBundle(), first);
}

TEST_F(Loaders, ChatAndCaptionsReachEveryRowAndNoOther) {
    constexpr auto kRows = R"([{"keycode": "b", "text": "second"}, {"keycode": "a", "text": "first"}])";
    put("_dogchat", kRows);
    put("_snstext", kRows);
    std::set<std::string> said;
    // The draw is random, so it is repeated often enough that leaving out one of two rows is
    // practically impossible.
    for (int turn = 0; turn < 100; ++turn) said.insert(DogChatLoader::getInstance()->getRandomChat());
    EXPECT_THAT(said, ElementsAre("first", "second"));

    const SnsTextLoader& captions = *SnsTextLoader::getInstance();
    // Captions are numbered from 1 in keycode order, so 2 means "b", the first row of the file.
    EXPECT_EQ(captions.getSnsTextBundle(2)->getText(), "second");
    EXPECT_EQ(captions.getSnsTextBundle(0), nullptr);
    EXPECT_EQ(captions.getSnsTextBundle(3), nullptr);
}

TEST_F(Loaders, TextsTakeNumbersAndLineBreaks) {
    put("_texts", R"([
        {"Keycode": "big", "Text": 2500000}, {"Keycode": "lines", "Text": "a\\nb\\t"}, {"Keycode": "bare"},
        {"Keycode": "twice", "Text": "old"}, {"Keycode": "twice", "Text": "new"}, {"Keycode": "twice", "Text": true}])");
    // Numbers become text with six significant digits, which turns a large one into exponent form.
    EXPECT_EQ(textOf("big"), "2.5e+06");
    // Only the written-out "\n" is turned into a line break; "\t" stays as two characters.
    EXPECT_EQ(textOf("lines"), "a\nb\\t");
    // The later row wins, but a boolean isn't taken as text, so the third row leaves "new" in
    // place.
    EXPECT_EQ(textOf("twice"), "new");
    EXPECT_NE(TextLoader::getInstance()->findText("bare"), nullptr);
}

TEST_F(Loaders, OnlyATextAskedForInVainIsReportedMissing) {
    // Clears what was recorded before, so that the list below holds this test's lookups alone.
    // findText() leaves no record when it finds nothing; textOf() does.
    engine::forgetMissingResources();
    EXPECT_EQ(TextLoader::getInstance()->findText("a literal"), nullptr);
    EXPECT_EQ(textOf("Absent"), "");
    EXPECT_THAT(engine::missingResources(), ElementsAre("text:Absent"));
}

TEST_F(Loaders, NetworkErrorsTakeIntegersAsTexts) {
    put("_network_error_texts", R"([
        {"Keycode": -1, "Text": "a\\nb", "Command": "retry"}, {"Keycode": 5, "Text": 7, "Command": "c", "CommandValue": 8}])");
    const TextLoader& texts = *TextLoader::getInstance();
    EXPECT_EQ(texts.getNetworkErrorText(-1), "a\nb");
    EXPECT_EQ(texts.getNetworkErrorCommand(-1), "retry");
    // An absent command value reads as "0", not as an empty text.
    EXPECT_EQ(texts.getNetworkErrorCommandValue(-1), "0");
    // Joins "7" and "8": both were given as integers and come back as texts.
    EXPECT_EQ(texts.getNetworkErrorText(5) + texts.getNetworkErrorCommandValue(5), "78");
    EXPECT_FALSE(texts.isExistNetworkErrorText(6));
    EXPECT_EQ(texts.getNetworkErrorText(6), "");
}

}  // namespace
