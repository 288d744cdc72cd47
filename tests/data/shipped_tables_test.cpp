// What the game's code takes for granted about the rows that we ship.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/text.h"
#include "data/all_tables.h"
#include "data/copy_machine_loader.h"
#include "data/costume_loader.h"
#include "data/coupon_loader.h"
#include "data/dig_loader.h"
#include "data/dog_chat_loader.h"
#include "data/dog_loader.h"
#include "data/episode_loader.h"
#include "data/facebook_share_loader.h"
#include "data/food_loader.h"
#include "data/hotel_upgrade_loader.h"
#include "data/in_app_loader.h"
#include "data/mission_loader.h"
#include "data/notice_loader.h"
#include "data/quest_loader.h"
#include "data/star_loader.h"
#include "data/text_loader.h"
#include "data/unique_dog_loader.h"
#include "data/unique_dog_open_loader.h"
#include "data/unique_dog_skill_level_up_loader.h"
#include "data/unique_dog_skill_loader.h"
#include "data/unique_dog_take_condition_loader.h"
#include "data/upgrade_loader.h"
#include "engine/files.h"
#include "engine/format.h"
#include "engine/log.h"
#include "nodes/text_advance.h"
#include "support/temp_game_dirs.h"

namespace {

using testing::AnyOf;
using testing::MatchesRegex;

// The number of dogs, and so the highest dog level. The tables of stars, episodes, costumes and
// yard sizes are measured against it.
constexpr int kTopLevel = 40;
// The whole against which the copy machine's rates and time savings are weighed.
constexpr int kSure = 10000;
// The currencies accepted as a price or a reward. It is a matcher, so it can also be nested in
// another AnyOf.
const auto kSpendable = AnyOf("gamemoney03", "gamemoney04", "gamemoney06", "gamemoney07");

// Uses the default asset folder instead of an empty one, so the loaders read the real tables. The
// singletons are dropped while `dirs` still exists.
class ShippedTables : public testing::Test {
protected:
    ~ShippedTables() override { destroyAllSingletons(); }

    TempGameDirs dirs;
};

/// The values of an upgrade from level 0 up to its last level.
template <class Kind>
std::vector<double> valuesOf(const UpgradeTables<Kind>& tables, Kind kind) {
    // The count of values so far is also the next level to ask for. The walk ends at the first
    // gap: rows for levels 0, 1 and 3 give two values.
    std::vector<double> values;
    while (const auto* row = tables.getUpgradeDataBundle(kind, values.size())) values.push_back(row->getValue());
    return values;
}

// Checks shared by the field's and the stroll's upgrades. `videos` lists the keycodes expected at
// the head of the table, whose kinds must be the first enumerators in the same order.
template <class Kind>
void expectSoundUpgrades(const UpgradeTables<Kind>& tables, std::size_t kindCount,
                         const std::vector<std::string>& videos) {
    std::set<Kind> kinds;
    std::size_t reachableLevels = 0;
    for (const auto& [keycode, upgrade] : tables.getUpgradeInfoBundles()) {
        SCOPED_TRACE(keycode);
        // The number of kinds seen serves as the position in the table. With two videos, the first
        // two upgrades are checked as videos and those from the third on as bought ones.
        const bool isVideo = kinds.size() < videos.size();
        if (isVideo) {
            EXPECT_EQ(keycode, videos[kinds.size()]);
            EXPECT_EQ(upgrade->Type, static_cast<Kind>(kinds.size()));
        }
        EXPECT_EQ(upgrade->getCostType() == "none", isVideo);
        if (!isVideo) {
            EXPECT_THAT(upgrade->getCostType(), kSpendable);
        }
        EXPECT_FALSE(valuesOf(tables, upgrade->Type).empty());
        // A video has level 0 alone, while a bought upgrade needs at least one more level to buy.
        EXPECT_EQ(valuesOf(tables, upgrade->Type).size() > 1, !isVideo);
        reachableLevels += valuesOf(tables, upgrade->Type).size();
        kinds.insert(upgrade->Type);
    }
    EXPECT_EQ(kinds.size(), kindCount);
    // The sum falls short if a row lies behind a gap or belongs to a kind without an info row. It
    // runs over if two info rows share a kind, as those levels are counted twice.
    EXPECT_EQ(reachableLevels, tables.getUpgradeDataBundles().size());
    for (const auto& [keycode, row] : tables.getUpgradeDataBundles()) {
        // Level 0 is where an upgrade starts, so it may be free; the levels above it must cost
        // something.
        EXPECT_TRUE(row->getLevel() == 0 || row->getCost() >= 1) << keycode;
    }
}

/// Follows a chain of the copy machine's upgrades to its end, and answers the greatest value on the way.
int bestOfChain(const std::string& first) {
    int best = 0;
    std::set<std::string> seen;
    for (std::string keycode = first; !keycode.empty();) {
        const auto* row = CopyMachineLoader::getInstance()->getCopyMachineUpgrade(keycode);
        // Stops on a keycode without a row and on one met before, so a chain that loops back ends
        // in a failure and not in an endless walk.
        if (!row || !seen.insert(keycode).second) {
            ADD_FAILURE() << "the chain breaks at " << keycode;
            break;
        }
        // A row carries the price of the step to its successor, so the last row of a chain needs
        // none.
        if (!row->getNextLevel().empty()) {
            EXPECT_GE(row->getRequireAssetCount(), 1) << keycode;
            EXPECT_THAT(row->getRequireAssetType(), kSpendable) << keycode;
        }
        // Takes the maximum, not the last value, so the bounds built on it also hold if a chain
        // dips on its way.
        best = std::max(best, row->getSkillValue());
        keycode = row->getNextLevel();
    }
    return best;
}

// Relies on the loaders writing a log line for each bad row they drop.
TEST_F(ShippedTables, NoRowIsSkipped) {
    std::vector<std::string> log;
    engine::setLogSink([&](std::string_view, std::string_view line) { log.emplace_back(line); });
    loadAllTables();
    // The sink refers to the local `log`, so it has to go before the test returns.
    engine::setLogSink(nullptr);
    EXPECT_THAT(log, testing::IsEmpty());
    // A table that can't be read stays empty without a log line, so two known entries prove that
    // the texts really were loaded.
    EXPECT_EQ(textOf("Minute"), "m");
    EXPECT_TRUE(TextLoader::getInstance()->isExistNetworkErrorText(1001));
}

// Reads the files directly, because the loaders' maps keep one row per keycode and would hide
// duplicates.
TEST_F(ShippedTables, KeycodesAreUniqueAndNoTextCountsAsBlank) {
    for (const auto& file : std::filesystem::directory_iterator(engine::getAssetsPath() + "json")) {
        const std::string name = file.path().filename();
        if (!name.starts_with("_") || name.starts_with("_ui_")) continue;
        SCOPED_TRACE(name);
        JsonDocument document;
        JsonReader::getInstance()->readJson(name, document);
        // The root member is named after the table, also in a file of texts named after its language.
        ASSERT_EQ(document.members().size(), 1);
        const Json& rows = document.members().front().second;
        // Text tables spell their key with a capital K. The first row decides for the whole table.
        const bool isTextTable = rows[0].has("Keycode");
        std::set<std::string> keycodes;
        for (const Json& row : rows.elements()) {
            // Network errors have integer keycodes, so keys are compared in their text form.
            EXPECT_TRUE(keycodes.insert(row[isTextTable ? "Keycode" : "keycode"].toString()).second) << row.toString();
            for (const auto& [key, value] : row.members()) {
                // An empty `next_level` marks the end of a copy machine chain and is therefore
                // allowed.
                if (!value.isString() || key == "next_level") continue;
                // A text of the text tables may be empty where English needs no word, as after an amount.
                const std::string& text = value.asString();
                // Only a truly empty text is excused, and only in text tables. A text that has
                // characters but still counts as blank fails everywhere.
                EXPECT_FALSE(vell_util::isEmptyText(text) && !(isTextTable && text.empty())) << row.toString();
            }
        }
    }
}

TEST_F(ShippedTables, EveryDogHasItsRowsInTheOtherTables) {
    ASSERT_EQ(DogLoader::getInstance()->getDogBundles().size(), kTopLevel);
    std::set<std::string> names;
    for (int level = 1; level <= kTopLevel; ++level) {
        // Pads to two digits, as in "dog07". Without the zero, "dog10" would sort before "dog2"
        // and keycode order would differ from level order.
        const std::string keycode = engine::format("dog%02d", level);
        SCOPED_TRACE(keycode);
        const auto dog = DogLoader::getInstance()->getDogBundle(keycode);
        // Stops the test here, since the checks below use the dog.
        ASSERT_TRUE(dog);
        EXPECT_EQ(dog->getLevel(), level);
        EXPECT_GE(dog->getCost(), 1);
        EXPECT_TRUE(names.insert(dog->getName()).second);
        EXPECT_TRUE(CopyMachineLoader::getInstance()->getCopyMachine(keycode));
        EXPECT_TRUE(DigLoader::getInstance()->getDigBundle(level));
        EXPECT_TRUE(FacebookShareLoader::getInstance()->getFacebookShareBundleByTarget(keycode));
        // Walks the sets by number from plain to fairytale, so the enumerators must stay
        // consecutive and fairytale the last. A set added behind it wouldn't be checked.
        for (int set = 0; set <= static_cast<int>(CostumeType::fairytale); ++set) {
            EXPECT_TRUE(CostumeLoader::getInstance()->getCostumeBundle(static_cast<CostumeType>(set), level));
        }
    }
}

TEST_F(ShippedTables, StarsHoldAllDogsAndCanBeShared) {
    std::size_t dogs = 0;
    for (const auto& [keycode, star] : StarLoader::getInstance()->getStarBundles()) {
        // Adds up the dogs of each star. A dog whose star has no row is in no group, which leaves
        // the total below 40.
        dogs += DogLoader::getInstance()->getDogBundleByStar(star->getIndex()).size();
        EXPECT_TRUE(FacebookShareLoader::getInstance()->getFacebookShareBundleByTarget(keycode)) << keycode;
    }
    EXPECT_EQ(dogs, kTopLevel);
    EXPECT_TRUE(StarLoader::getInstance()->getStarBundle("star06"));
    // The opposite direction: a share must point to a dog or a star that exists.
    for (const auto& [keycode, share] : FacebookShareLoader::getInstance()->getFacebookShareBundles()) {
        const std::string& target = share->getTargetKey();
        EXPECT_TRUE(DogLoader::getInstance()->getDogBundle(target) || StarLoader::getInstance()->getStarBundle(target))
            << keycode;
    }
}

// Complements the check that each dog has its rows: here a costume or dig row for level 41, say,
// would fail because no dog has that level.
TEST_F(ShippedTables, RowsForADogLevelNameOneThatExists) {
    for (const auto& [keycode, costume] : CostumeLoader::getInstance()->getCostumeBundles()) {
        EXPECT_TRUE(DogLoader::getInstance()->getDogBundle(costume->getLevel())) << keycode;
    }
    for (const auto& [keycode, dig] : DigLoader::getInstance()->getDigBundles()) {
        EXPECT_TRUE(DogLoader::getInstance()->getDogBundle(dig->getLevel())) << keycode;
    }
}

TEST_F(ShippedTables, FieldUpgradesAreAsTheFieldExpects) {
    const UpgradeLoader& upgrades = *UpgradeLoader::getInstance();
    expectSoundUpgrades(upgrades, 15, {"aditem01", "aditem02"});
    EXPECT_EQ(upgrades.getValue(UpgradeType::maxdog, 0), 5);
    // Pins which kind these two keycodes stand for, so that renumbering the table shows up here.
    EXPECT_EQ(upgrades.getUpgradeInfoBundle("item11")->Type, UpgradeType::autofever);
    EXPECT_EQ(upgrades.getUpgradeInfoBundle("item17")->Type, UpgradeType::crossgod);
    // Two values mean levels 0 and 1, so this upgrade can be bought exactly once.
    EXPECT_EQ(valuesOf(upgrades, UpgradeType::stopfusion).size(), 2);
    // Each() also accepts an empty list, but expectSoundUpgrades() has already required at least
    // one value per upgrade.
    EXPECT_THAT(valuesOf(upgrades, UpgradeType::crossgod),
                testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(1))));
    for (const auto& [keycode, upgrade] : upgrades.getUpgradeInfoBundles()) {
        // Depends on the enum's order: kinds from giftsled onwards count as skills. The check
        // works both ways, so skills cost gamemoney04 and nothing else does.
        const bool isSkill = upgrade->Type >= UpgradeType::giftsled;
        EXPECT_EQ(upgrade->getCostType() == "gamemoney04", isSkill) << keycode;
    }
    // The menu names the food by the upgrade's value, while the field draws it by the upgrade's level.
    int level = 0;
    for (const double value : valuesOf(upgrades, UpgradeType::foodupgrade)) {
        EXPECT_EQ(static_cast<int>(value), level);
        // The level advances only after this lookup, so both checks of a round use the same level.
        EXPECT_TRUE(FoodLoader::getInstance()->getFoodBundle(level++));
    }
}

TEST_F(ShippedTables, AYardFullOfDifferentDogsSoonAffordsMoreRoom) {
    constexpr int kPatienceDrops = 20;
    const UpgradeLoader& upgrades = *UpgradeLoader::getInstance();
    // Ends once the yard holds more than 40 dogs. The table must therefore grow past that number,
    // or the assertion on `next` fails at the last level.
    for (int level = 0; upgrades.getValue(UpgradeType::maxdog, level) <= kTopLevel; ++level) {
        long long poorestIncome = 0;
        // The poorest yard of different dogs holds the lowest levels. With room for 5, the incomes
        // of dogs 1 to 5 are added up, and the next size may cost at most 20 times that sum.
        for (int dog = 1; dog <= upgrades.getValue(UpgradeType::maxdog, level); ++dog) {
            poorestIncome += DogLoader::getInstance()->getDogBundle(dog)->getIncome();
        }
        const auto* next = upgrades.getNextUpgradeDataBundle(UpgradeType::maxdog, level);
        ASSERT_TRUE(next) << level;
        EXPECT_LE(next->getCost(), kPatienceDrops * poorestIncome) << level;
    }
}

TEST_F(ShippedTables, StrollUpgradesAreAsTheStrollExpects) {
    const StrollUpgradeLoader& upgrades = *StrollUpgradeLoader::getInstance();
    // Ten kinds in all, with two videos at the head of the table, by the same rules as the field's
    // upgrades.
    expectSoundUpgrades(upgrades, 10, {"aditem03", "aditem04"});
    EXPECT_THAT(valuesOf(upgrades, StrollUpgradeType::walk_maxdog), testing::Each(testing::Ge(1)));
    EXPECT_THAT(valuesOf(upgrades, StrollUpgradeType::maxsole), testing::Each(testing::Gt(0)));
    EXPECT_THAT(valuesOf(upgrades, StrollUpgradeType::pipefiredog), testing::Each(testing::Gt(0)));
    // In the field's table this keycode belongs to crossgod, so the stroll's table must leave it
    // unused.
    EXPECT_FALSE(upgrades.getUpgradeInfoBundle("item17")) << "buying it would flip a switch of the field";
}

TEST_F(ShippedTables, EveryChatLineFitsItsBubble) {
    const auto& lines = DogChatLoader::getInstance()->getDogChatBundles();
    // Without this, an empty table would pass, as the loop below would check nothing.
    ASSERT_FALSE(lines.empty());
    for (const auto& [keycode, line] : lines) {
        // Lays out each line with the size and box given here and counts the rows of text after
        // wrapping, so a longer line in the table fails although its row is valid.
        const auto* label = TextAdvance::create(line->getText(), {.fontSize = 18, .dimensions = {160, 55}});
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->getLineCount(), 2) << line->getText();
    }
}

TEST_F(ShippedTables, MissionsRunFromLevelOneWithoutGaps) {
    const MissionLoader& missions = *MissionLoader::getInstance();
    std::set<MissionType> kinds;
    for (const auto& [keycode, series] : missions.getMissionInfoBundles()) {
        kinds.insert(series->Type);
        EXPECT_THAT(series->getReward(), kSpendable);
        // Gives each series its first step; the loop over the data rows below builds on it.
        EXPECT_TRUE(missions.getMissionDataBundle(series->Type, 1)) << keycode;
    }
    EXPECT_EQ(kinds.size(), 8);
    for (const auto& [keycode, row] : missions.getMissionDataBundles()) {
        // Each row needs its predecessor, so a row of level 4 requires 3, which requires 2, and so
        // on down to 1. This excludes gaps without knowing how long a series is.
        EXPECT_TRUE(row->getLevel() == 1 || missions.getMissionDataBundle(row->Type, row->getLevel() - 1)) << keycode;
        // A step of newdog asks for exactly one; the other kinds may ask for more.
        EXPECT_TRUE(row->Type == MissionType::newdog ? row->getMaxValue() == 1 : row->getMaxValue() >= 1) << keycode;
    }
}

TEST_F(ShippedTables, QuestsCoverEveryKindThatTheGameCounts) {
    std::set<QuestType> kinds;
    std::set<int> levels;
    for (const auto& [keycode, quest] : QuestLoader::getInstance()->getQuestDataBundles()) {
        SCOPED_TRACE(keycode);
        kinds.insert(quest->Type);
        levels.insert(quest->getQuestLevel());
        // A quest's level is looked up as a dog level, so it has to lie within the levels that
        // have a dog.
        EXPECT_TRUE(DogLoader::getInstance()->getDogBundle(quest->getQuestLevel()));
        EXPECT_THAT(quest->getRewardType(), kSpendable);
        EXPECT_GE(quest->getQuestCount(), 1);
    }
    // Together with the next line: 20 kinds occur, and watchRandomAd isn't one of them.
    EXPECT_EQ(kinds.size(), 20);
    EXPECT_FALSE(kinds.contains(QuestType::watchRandomAd));
    EXPECT_TRUE(levels.contains(1));
}

TEST_F(ShippedTables, TheHotelGrowsStepByStep) {
    const HotelUpgradeLoader& hotel = *HotelUpgradeLoader::getInstance();
    auto step = hotel.getHotelUpgradeBundle(0);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->getUpgradeValue(), 5);
    // Follows the steps by keycode until none is left. The value has to rise strictly, so a step
    // that costs money but adds nothing fails.
    while (const auto next = hotel.getNextHotelUpgradeBundle(step->getKeycode())) {
        EXPECT_GT(next->getUpgradeValue(), step->getUpgradeValue());
        EXPECT_GE(next->getCostValue(), 1);
        EXPECT_THAT(next->getCostType(), kSpendable);
        step = next;
    }
    // The walk must end at the step that the loader calls the last, so none lies beyond the chain.
    EXPECT_EQ(step, hotel.getLastHotelUpgradeBundle());
}

TEST_F(ShippedTables, CopyChancesAndTimesStayInRange) {
    // The skill's value is stored as text and std::stoi throws if it doesn't start with a number.
    // The check on unique dogs demands plain digits there.
    const int timeSkill =
        std::stoi(UniqueDogSkillLoader::getInstance()->getBundle("unique_dog_passive_type15")->getValue());
    // Adds up the best of each time saving. The sum must stay below the whole, so that some
    // copying time remains even with everything bought.
    EXPECT_LT(bestOfChain("play_movie_lv1") + bestOfChain("copy_tiem_lv1") + timeSkill, kSure);
    const int bonus = bestOfChain("copy_success_lv1");
    for (const auto& [keycode, dog] : DogLoader::getInstance()->getDogBundles()) {
        const auto* copy = CopyMachineLoader::getInstance()->getCopyMachine(keycode);
        // The bonus raises the success rate, so both rates must fit into the whole at its highest.
        // With a success rate of 6000 and a bonus of 1500, failure could take at most 2500.
        EXPECT_LE(copy->getSuccessRate() + bonus + copy->getFailRate(), kSure) << keycode;
        EXPECT_GE(copy->getFailRate(), 0) << keycode;
    }
}

TEST_F(ShippedTables, CostumesCostMoneyOrPiecesOfTheirOwn) {
    std::set<std::string> pieces;
    for (const auto& [keycode, costume] : CostumeLoader::getInstance()->getCostumeBundles()) {
        if (costume->Type == CostumeType::plain) continue;
        const std::string& item = costume->getCostItem();
        // The insertion comes last, so only real pieces enter the set. It fails for a piece that
        // another costume already uses, which keeps a piece tied to a single costume.
        const bool isOwnPiece = !item.starts_with("gamemoney") && item != "none" && pieces.insert(item).second;
        EXPECT_TRUE(isOwnPiece || item == "gamemoney04" || item == "gamemoney06") << keycode;
        EXPECT_GE(costume->getCostValue(), 1) << keycode;
    }
}

TEST_F(ShippedTables, UniqueDogsHaveAllTheirRows) {
    EXPECT_EQ(UniqueDogLoader::getInstance()->getBundles().size(), 33);
    std::set<std::string> basicSkills;
    std::set<std::string> skillNames;
    for (int number = 1; number <= 34; ++number) {
        const std::string keycode = "unique_dog_type" + std::to_string(number);
        SCOPED_TRACE(keycode);
        const auto dog = UniqueDogLoader::getInstance()->getBundle(keycode);
        // Compares two conditions: the dog must exist for each number but 8, and must not exist
        // for 8. That makes 33 dogs out of 34 numbers.
        ASSERT_EQ(dog != nullptr, number != 8) << "nothing counts towards number 8";
        if (!dog) continue;

        const auto unlock = UniqueDogOpenLoader::getInstance()->getBundle(keycode + "_open");
        const auto basic = UniqueDogSkillLoader::getInstance()->getBundle(dog->getBasicSkill());
        const auto passive = UniqueDogSkillLoader::getInstance()->getBundle(dog->getPassiveSkill());
        // Guards the uses below, including front() on the list of conditions.
        ASSERT_TRUE(unlock && basic && passive && !dog->TakeConditions.empty());
        EXPECT_EQ(dog->getOpenQuest(), unlock->getKeycode());
        EXPECT_GE(unlock->getQuestCount(), 1);
        EXPECT_TRUE(basicSkills.insert(basic->getKeycode()).second);
        // Basic and passive skills share one set of names, so a name may not recur even between
        // the two sorts.
        EXPECT_TRUE(skillNames.insert(basic->getSkillName()).second) << basic->getSkillName();
        EXPECT_TRUE(skillNames.insert(passive->getSkillName()).second) << passive->getSkillName();
        EXPECT_THAT(basic->getValue(), kSpendable);
        EXPECT_TRUE(UniqueDogSkillLevelUpLoader::getInstance()->getBundle(basic->getKeycode(), 1));
        EXPECT_THAT(passive->getKeycode(), MatchesRegex("unique_dog_passive_type([1-9]|[12][0-9]|3[0-5])"));
        // A positive whole number without leading zeros, kept as text.
        EXPECT_THAT(passive->getValue(), MatchesRegex("[1-9][0-9]*"));
        for (const std::string& way : dog->TakeConditions) {
            const auto condition = UniqueDogTakeConditionLoader::getInstance()->getBundle(way);
            ASSERT_TRUE(condition);
            // Demands that the first way to take a dog is the movie and that the others aren't. A
            // second, different movie condition would fail.
            EXPECT_EQ(condition->getConditionType() == "movie", way == dog->TakeConditions.front());
            EXPECT_TRUE(condition->getConditionType() == "movie" || condition->getCostCount() >= 1);
            EXPECT_THAT(condition->getConditionType(), AnyOf("movie", kSpendable));
            EXPECT_NE(textOf("Name_" + condition->getConditionType()), "");
        }
    }
    for (const auto& [position, row] : UniqueDogSkillLevelUpLoader::getInstance()->getBundles()) {
        // The smaller of the two must be at least 1, which checks both counts at once.
        EXPECT_GE(std::min(row->getCostCount(), row->getRewardCount()), 1) << row->getKeycode();
        EXPECT_THAT(row->getCostType(), kSpendable) << row->getKeycode();
        EXPECT_TRUE(UniqueDogSkillLoader::getInstance()->getBundle(row->getSkillType())) << row->getKeycode();
    }
}

TEST_F(ShippedTables, UnlocksThatCountSomethingLimitedCanBeReached) {
    // Level 0 is the start, so an upgrade with n values can be raised n - 1 times.
    const auto lastLevel = [](UpgradeType kind) { return valuesOf(*UpgradeLoader::getInstance(), kind).size() - 1; };
    // Maps a dog's number to the most that its unlock can ever count. With 33 dogs in the table,
    // number 28 can ask for at most 32.
    const std::map<int, std::size_t> limits = {
        {7, EpisodeLoader::getInstance()->getEpisodeDataBundles().size()},
        {10, lastLevel(UpgradeType::relax)},
        {14, valuesOf(*StrollUpgradeLoader::getInstance(), StrollUpgradeType::electrodog).size() - 1},
        {17, lastLevel(UpgradeType::stopdog)},
        {18, lastLevel(UpgradeType::maxdog)},
        {21, 3},
        {23, MissionLoader::getInstance()->getMissionDataBundles().size()},
        {25, lastLevel(UpgradeType::autofood)},
        {28, UniqueDogLoader::getInstance()->getBundles().size() - 1},
        {29, HotelUpgradeLoader::getInstance()->getLastHotelUpgradeBundle()->getUpgradeValue()},
        {30, 1},
        {32, lastLevel(UpgradeType::fever)},
    };
    for (const auto& [number, limit] : limits) {
        // The number isn't padded here: 7 gives "unique_dog_type7_open", unlike the keycodes of
        // ordinary dogs.
        const auto unlock =
            UniqueDogOpenLoader::getInstance()->getBundle(engine::format("unique_dog_type%d_open", number));
        EXPECT_LE(unlock->getQuestCount(), limit) << number;
    }
}

TEST_F(ShippedTables, EveryLevelOpensTheNextGroupOfEpisodes) {
    int index = 0;
    int group = 0;
    // The rows come in keycode order, so this also requires keycodes that sort in the order of the
    // story.
    for (const auto& [keycode, story] : EpisodeLoader::getInstance()->getEpisodeDataBundles()) {
        SCOPED_TRACE(keycode);
        EXPECT_EQ(story->getIndex(), ++index);
        // An episode stays in the current group or opens the next. At the start both values are 1,
        // so the first group must be 1; after group 3, only 3 or 4 will do.
        EXPECT_THAT(story->getEpisode(), AnyOf(std::max(group, 1), group + 1));
        EXPECT_THAT(story->getType(), AnyOf("dogstory", "foodstory", "fairytale"));
        group = story->getEpisode();
        EXPECT_EQ(story->getLevel(), group);
    }
    // As groups never skip a number, ending at 40 means that each level from 1 to 40 has an
    // episode.
    EXPECT_EQ(group, kTopLevel);
}

TEST_F(ShippedTables, ADigVideoHasRoomAboveThreeTimesTheMinimum) {
    for (const auto& [keycode, dig] : DigLoader::getInstance()->getDigBundles()) {
        for (const auto& [least, most] : {std::pair{dig->getBoneMin(), dig->getBoneMax()},
                                          {dig->getShitMin(), dig->getShitMax()},
                                          {dig->getTinMin(), dig->getTinMax()}}) {
            // With a minimum of 10, the maximum must be at least 31. The shift binds tighter than
            // the comparison, so the upper bound is 2 to the power of 30.
            EXPECT_TRUE(least >= 1 && most > 3 * least && most < 1 << 30) << keycode;
        }
    }
}

TEST_F(ShippedTables, EveryCouponThatAScreenNamesCanBeTyped) {
    std::vector<std::string> keycodes = {"kwplmi03"};
    // Pads to two digits, so 1 becomes "coupon01". The numbers have gaps, so they are listed one
    // by one.
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 19, 21, 23, 26, 27, 28, 29}) {
        keycodes.push_back(engine::format("coupon%02d", number));
    }
    for (const std::string& keycode : keycodes) {
        const auto coupon = CouponLoader::getInstance()->getCouponBundleKey(keycode);
        ASSERT_TRUE(coupon) << keycode;
        EXPECT_THAT(coupon->getCouponCode(), MatchesRegex("[A-Z0-9]+"));
        // Looking up the code must lead back to the same coupon, which fails if another coupon
        // with the same code is found instead.
        EXPECT_EQ(CouponLoader::getInstance()->getCouponBundle(coupon->getCouponCode()), coupon);
        EXPECT_THAT(coupon->getRewardType(), kSpendable);
    }
}

TEST_F(ShippedTables, TheShopHasOneStartKitAndTheTickerSeveralNotices) {
    // The loader's map yields pairs, so the product is in `second`.
    const auto isStartKit = [](const auto& row) { return row.second->getType() == "startkit"; };
    EXPECT_EQ(std::ranges::count_if(InAppLoader::getInstance()->getInAppBundles(), isStartKit), 1);
    for (const auto& [keycode, product] : InAppLoader::getInstance()->getInAppBundles()) {
        EXPECT_GE(std::min(product->getCost(), product->getRewardValue()), 1) << keycode;
        EXPECT_THAT(product->getReward(), kSpendable) << keycode;
    }
    // With a single notice the ticker would show the same one again and again, as the loader
    // repeats it when it has no other keycode to choose.
    EXPECT_GE(NoticeLoader::getInstance()->getNoticeBundles().size(), 2);
}

}  // namespace
