/*
 * Pins down what the save records look like and how they treat odd input. A round trip loads a
 * file into the progress singletons, saves it again and compares the texts, which fixes the names,
 * order and number formats of the members. After it, most tests apply a partial or malformed
 * object on top of the loaded state and check what is replaced, what is kept and what falls back
 * to a default. That answer differs from record to record, so the second half of a test depends on
 * the values loaded in the first.
 */
#include "data/costume_loader.h"
#include "data/episode_loader.h"
#include "data/mission_loader.h"
#include "data/quest_loader.h"
#include "data/upgrade_loader.h"
#include "model/dog_collection.h"
#include "progress/common_progress.h"
#include "progress/copy_machine_progress.h"
#include "progress/costume_progress.h"
#include "progress/episode_progress.h"
#include "progress/gaevolution_progress.h"
#include "progress/game_config_progress.h"
#include "progress/hotel_progress.h"
#include "progress/mission_progress.h"
#include "progress/quest_progress.h"
#include "progress/share_photo_progress.h"
#include "progress/social_achievement_progress.h"
#include "progress/upgrade_progress.h"
#include "save/save_store.h"
#include "save/tessel_save_data.h"
#include "support/rules_fixture.h"

using namespace testing;
using Type = SaveDataType;

namespace {

/// The first rows of a shipped table.
Json firstRows(const std::string& table, std::size_t count) {
    JsonDocument file;
    // The table's name serves both as the file's name and as the member that holds the rows.
    JsonReader::getInstance()->readJson(table + ".json", file);
    const Json::Array& rows = file[table].elements();
    // The count must not exceed the number of rows, or the end of the range would lie past the
    // table.
    return Json::array({rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(count)});
}

/// With tables so short that a whole file fits in a test.
class RecordTest : public RulesTest {
protected:
    // These records write an entry for each table row, so three upgrades, two stroll upgrades, one
    // mission, two episodes and three costumes keep the expected texts short. The costume progress
    // is set up after its table is replaced.
    RecordTest() {
        UpgradeLoader::getInstance()->parseUpgradeInfoData(firstRows("_item_info", 3));
        StrollUpgradeLoader::getInstance()->parseUpgradeInfoData(firstRows("_item_info2", 2));
        MissionLoader::getInstance()->parseMissionInfoData(firstRows("_mission_info", 1));
        EpisodeLoader::getInstance()->parseEpisodeData(firstRows("_episode", 2));
        CostumeLoader::getInstance()->parseDogData(Json::parse(R"([
            {"keycode": "a", "type": "plain", "level": 1, "exchange_item": "none"},
            {"keycode": "b", "type": "school", "level": 1, "exchange_item": "gamemoney03"},
            {"keycode": "c", "type": "summer", "level": 1, "exchange_item": "c_piece"}])"));
        CostumeProgress::getInstance()->initalize();
    }

    /// Loads the text from the named file, and expects a save to write the very same members in the same order.
    void roundTrip(Type type, const std::string& fileName, const char* text) {
        putSave(fileName, text);
        load(type);
        // Empties the file, so that the text read back can only come from the save below.
        dirs.putWritable(fileName, "");
        // The lock is taken off so that the save is really written.
        SaveStoreState::getInstance()->saveLock = false;
        save(type);
        // Parsing and printing the expected text removes its line breaks and spaces, while the
        // order of the members still counts.
        EXPECT_EQ(readSave(fileName), Json::parse(text).toString());
    }

    // Takes the inner object directly, without the file and without the outer name, such as
    // "config", that a save file puts around it.
    static void apply(Type type, const char* object) { createSaveByType(type)->loadByParent(Json::parse(object)); }
    static Json image(Type type) { return createSaveByType(type)->makeObject(); }
};

TEST_F(RecordTest, Configuration) {
    // The play time is 2 to the power of 53 plus 1, which a double cannot hold. It survives only
    // if it is kept as a 64-bit integer all the way.
    roundTrip(Type::Configuration, "configuration.sav.new", R"({"config": {
        "SoundEffect": false, "SoundBgm": true, "BurnIn": true, "Guide": true, "GuideFusion": false,
        "AutoHowling": true, "AutoFusion": false, "AutoFood": true, "StopDog": false, "PlayTime": 9007199254740993,
        "StrollCoolTime": 45, "StrollGuide": true, "NoticeDate": "2029-7-5T9:3:0", "AutoStroll": false,
        "CrossGod": true, "AutoStrollCoolTime": 7, "StopFusion": true, "HotelGuide": false,
        "GaevolutionGuide": true}})");
    const auto* config = GameConfigProgress::getInstance();
    const auto* common = CommonProgress::getInstance();
    EXPECT_TRUE(config->getCrossGod() && config->getBurnIn() && !config->getSoundEffect());
    EXPECT_EQ(common->getStrollCoolTime(), 45);

    // Numbers are no switches and 45.5 is no whole number, so these members fall back to defaults
    // and do not keep what was loaded: BurnIn goes from true to false, the stroll time from 45 to
    // 60. The absent AutoStrollCoolTime goes from 7 to 300 likewise. The play time is the
    // exception and keeps its value when given 1.0.
    apply(Type::Configuration, R"({"Guide": 0, "BurnIn": 1, "StrollCoolTime": 45.5, "PlayTime": 1.0})");
    EXPECT_TRUE(config->getGuide());
    EXPECT_FALSE(config->getBurnIn());
    EXPECT_EQ(common->getStrollCoolTime(), 60);
    EXPECT_EQ(common->getAutoStrollCoolTime(), 300);
    EXPECT_EQ(common->getPlayTime(), 9007199254740993);
}

TEST_F(RecordTest, Terms) {
    roundTrip(Type::Terms, "terms.sav.new", R"({"terms": {"terms": true}})");
    // 0 is not a boolean, and an agreement already given stays.
    apply(Type::Terms, R"({"terms": 0})");
    EXPECT_TRUE(GameConfigProgress::getInstance()->getTerms());
}

TEST_F(RecordTest, GameMoney) {
    // 30000000000 does not fit in 32 bits, and the negative amount must come back unchanged too.
    roundTrip(Type::GameMoney, "gamemoney.sav.new", R"({"gamemoney": {
        "gamemoney01": 1, "gamemoney02": 2, "gamemoney03": 30000000000, "gamemoney04": -4, "gamemoney06": 6,
        "gamemoney07": 7, "totaluse03": 13, "totaluse04": 14, "totaluse06": 16, "array": [{"Keycode": "coupon02"}]}})");
    // 120.0 is a decimal where an integer is expected, so the old amount stays, while the integer
    // 8 is taken. Coupons are added to those already known, and array entries without a keycode
    // are skipped.
    apply(Type::GameMoney, R"({"gamemoney03": 120.0, "gamemoney07": 8, "array": [{"Keycode": "coupon01"}, {}, 5]})");
    EXPECT_EQ(wallet().getCurrentValue(money::kBones), 30000000000);
    EXPECT_EQ(wallet().getCurrentValue(money::kTins), 8);
    EXPECT_THAT(CommonProgress::getInstance()->getCoupons(), ElementsAre(Key("coupon01"), Key("coupon02")));
}

TEST_F(RecordTest, Dog) {
    // A hotel dog holds id 20, so the dogs loaded next are numbered from 21.
    dogs().registHotelDog(std::make_shared<Dog>(), 20);
    roundTrip(Type::Dog, "dog.sav.new", R"({"dog": {"array": [
        {"Keycode": "dog07", "IsAction": true, "ActionTime": 2.0, "AnimationTime": 0.25, "PosX": 120.5, "PosY": 400.0},
        {"Keycode": "dog02", "IsAction": false, "ActionTime": 0.0, "AnimationTime": 0.0, "PosX": 1.0, "PosY": 2.0}]}})");
    // 3 is no array, so the dogs that are already there stay.
    apply(Type::Dog, R"({"array": 3})");
    ASSERT_THAT(dogs().getDogList(), ElementsAre(Key(21), Key(22)));
    EXPECT_EQ(dogs().findDog(21)->getAnimationTime(), 0.25);

    // A real array replaces the dogs. The entry without a keycode is skipped, and the numbering
    // starts at 21 again.
    apply(Type::Dog, R"({"array": [{"PosX": 5}, {"Keycode": "dog03", "PosX": 0, "PosY": 5}]})");
    ASSERT_EQ(dogs().getDogCount(), 1);
    // The integers 0 and 5 are not taken as a place, so the dog gets a new one with a height
    // between 295 and 731. The decimals 1.0 and 2.0 above came back as they were.
    EXPECT_THAT(dogs().findDog(21)->getPosY(), AllOf(Ge(295), Le(731)));
}

TEST_F(RecordTest, DogCollection) {
    roundTrip(Type::DogCollection, "dog_collection.sav.new", R"({"dog_collection": {
        "array": [{"Keycode": "dog09", "Count": 3, "View": true}, {"Keycode": "dog01", "Count": 0, "View": false}],
        "array2": [{"Keycode": "unique_dog_type2", "Count": 0, "View": true}]}})");
    apply(Type::DogCollection, R"({"array2": [{"Keycode": "unique_dog_type3"}]})");
    // This record adds to the book: dog05 joins dog09 and dog01 to make three, and their counts
    // stay.
    apply(Type::DogCollection, R"({"array": [{"Keycode": "dog05"}]})");
    const auto* book = DogCollection::getInstance();
    EXPECT_EQ(book->getStoreBuyCount("dog09"), 3);
    EXPECT_EQ(book->getDogCollection().size(), 3u);
    EXPECT_TRUE(book->getUDogIsView("unique_dog_type2"));
    // An entry that has nothing but a keycode does not make the unique dog a collected one.
    EXPECT_FALSE(book->isCollectUDog("unique_dog_type3"));
}

TEST_F(RecordTest, ADogAtAnAbsurdPlaceIsPutBackOnTheField) {
    // 1e300 is beyond the range of a float and 3e38 just within it. Both are valid JSON numbers,
    // yet the dog must end up inside the field of 640 by 1136.
    apply(Type::Dog, R"({"array": [{"Keycode": "dog01", "PosX": 1e300, "PosY": 3e38}]})");
    ASSERT_EQ(dogs().getDogCount(), 1);
    const Dog& dog = *dogs().getDogList().begin()->second;
    EXPECT_LT(dog.getPosX(), 640);
    EXPECT_LT(dog.getPosY(), 1136);
}

TEST_F(RecordTest, Upgrades) {
    roundTrip(Type::Upgrade, "upgrade.sav.new", R"({"upgrade": {"array": [{"Type": 0, "Level": 0, "CoolTime": 300.0},
        {"Type": 1, "Level": 0, "CoolTime": 12.5}, {"Type": 2, "Level": 9, "CoolTime": 4.0}]}})");
    roundTrip(Type::Upgrade2, "upgrade2.sav.new", R"({"strollUpgrade": {"array": [
        {"Type": 0, "Level": 1, "CoolTime": 0.5}, {"Type": 1, "Level": 2, "CoolTime": 0.0}]}})");
    // An entry without a cool time sets it to 0, so type 2 loses its 4.0. Type 1 is not named and
    // keeps 12.5, and type 99 is passed over.
    apply(Type::Upgrade, R"({"array": [{"Type": 2, "Level": 5}, {"Type": 99, "Level": 1}]})");
    EXPECT_EQ(UpgradeProgress::getInstance()->getLevel(UpgradeType::maxdog), 5);
    EXPECT_EQ(UpgradeProgress::getInstance()->getDt(UpgradeType::maxdog), 0);
    EXPECT_EQ(UpgradeProgress::getInstance()->getDt(UpgradeType::aditem2), 12.5);
    // The stroll upgrades have their own record, and loading the other one leaves them alone.
    EXPECT_EQ(StrollUpgradeProgress::getInstance()->getLevel(StrollUpgradeType::aditem4), 2);
}

TEST_F(RecordTest, Mission) {
    roundTrip(Type::Mission, "mission.sav.new", R"({"mission": {"array": [{"Type": 0, "Level": 4, "Value": 12}]}})");
    EXPECT_EQ(MissionProgress::getInstance()->getValue(MissionType::newdog), 12);
    // The entry names its mission but no level, and the level goes from 4 to 0.
    apply(Type::Mission, R"({"array": [{"Type": 0}]})");
    EXPECT_EQ(MissionProgress::getInstance()->getLevel(MissionType::newdog), 0);
}

TEST_F(RecordTest, SocialAchievement) {
    // The accrued count of five thousand million needs more than 32 bits.
    roundTrip(Type::SocialAchievement, "social_achievement.sav.new", R"({"social_achievement": {
        "achievement": [{"Keycode": 0, "Value": 0}, {"Keycode": 1, "Value": 0}, {"Keycode": 2, "Value": 0},
                        {"Keycode": 3, "Value": 1}, {"Keycode": 4, "Value": 0}],
        "accrue": [{"Keycode": 4, "Value": 5000000000}]}})");
    // With no object at all the achievements are cleared, including the one loaded as reached, but
    // the accrued counts stay.
    apply(Type::SocialAchievement, "null");
    EXPECT_THAT(SocialAchievementProgress::getInstance()->getAchieveList(), Each(Pair(_, false)));
    EXPECT_EQ(SocialAchievementProgress::getInstance()->getAchieveActionCount(SocialAchieve::Fusion), 5000000000);
}

TEST_F(RecordTest, Episode) {
    roundTrip(Type::Episode, "episode.sav.new", R"({"episode": {
        "array": [{"Keycode": "episode01_1", "IsOpen": false}, {"Keycode": "episode01_2", "IsOpen": true}],
        "AdCoolTimeSecond": 1893553345}})");
    // Parts are numbered through the table, so episode01_2 is number 2.
    EXPECT_TRUE(EpisodeProgress::getInstance()->isEpisodeOpen(2));
    // Without an array the opened episodes are gone, while a time of 0 is not taken and the loaded
    // one stays.
    apply(Type::Episode, R"({"AdCoolTimeSecond": 0})");
    EXPECT_EQ(EpisodeProgress::getInstance()->getTotalHaveEpisode(), 0);
    EXPECT_EQ(EpisodeProgress::getInstance()->getAdCoolTimeSecond(), 1893553345);
}

TEST_F(RecordTest, Stroll) {
    // Pieces are written just for the costume that is paid in pieces. The other two have no such
    // member.
    roundTrip(Type::Stroll, "stroll.sav.new", R"({"stroll": {"StrollAdCoolTime": 1893553000, "Costume": [
        {"Type": 0, "Level": 1, "IsOpen": true, "IsEquip": false},
        {"Type": 1, "Level": 1, "IsOpen": true, "IsEquip": true},
        {"Type": 2, "Level": 1, "IsOpen": false, "IsEquip": false, "Piece": 4}]}})");
    // The pieces are not kept with the costume but go into the wallet under the name of its
    // exchange item.
    EXPECT_EQ(wallet().getCurrentValue("c_piece"), 4);

    wallet().setCurrentValue(money::kBones, 500);
    // The school costume is paid in bones, so its stray piece count must not overwrite the 500 in
    // the wallet. A false IsOpen does not close a costume that is already open.
    apply(Type::Stroll, R"({"Costume": [{"Type": 1, "Level": 1, "IsOpen": false, "Piece": 9}]})");
    EXPECT_EQ(wallet().getCurrentValue(money::kBones), 500);
    EXPECT_TRUE(CostumeProgress::getInstance()->getIsOpen(CostumeType::school, 1));
}

// Posts can bring more pieces than the record's 32 bits hold, and a count that wrapped would close the costume again.
TEST_F(RecordTest, ACostumesPiecesStopAtTheMostTheRecordHolds) {
    apply(Type::Stroll, R"({"Costume": [{"Type": 2, "Level": 1, "IsOpen": false, "Piece": 1}]})");
    // The lower 32 bits of this number are all zero, so a plain cast would save 0 pieces. The
    // record must hold 2147483647 instead.
    wallet().setCurrentValue("c_piece", std::int64_t{1} << 32);
    const Json saved = image(Type::Stroll);
    std::vector<std::int64_t> pieces;
    for (const Json& costume : saved["Costume"].elements()) {
        if (costume.has("Piece")) pieces.push_back(costume["Piece"].asInt64());
    }
    EXPECT_THAT(pieces, testing::Contains(INT32_MAX));
    EXPECT_THAT(pieces, testing::Each(testing::Ge(0)));
}

TEST_F(RecordTest, AVideoTimeCannotLockTheVideoAway) {
    std::int64_t& adTime = CostumeProgress::getInstance()->costumeAdTime;
    // Offsets from the present, and what the load makes of them. A time up to 10800 seconds old is
    // kept as it is. One second older, or any time ahead of the clock, becomes 10800, a moment
    // long past.
    const std::pair<int, std::int64_t> cases[] = {{-10800, kStartUnixSeconds - 10800}, {-10801, 10800}, {5, 10800}};
    for (const auto& [offset, loaded] : cases) {
        createSaveByType(Type::Stroll)->loadByParent(Json::object({{"StrollAdCoolTime", kStartUnixSeconds + offset}}));
        EXPECT_EQ(adTime, loaded);
    }
    // Saving has its own limit: a time in the future is written as the present.
    adTime = kStartUnixSeconds + 60;
    EXPECT_EQ(image(Type::Stroll)["StrollAdCoolTime"].asInt64(), kStartUnixSeconds);
}

TEST_F(RecordTest, TheStrollLoadIsLogged) {
    // Type 9 is no known costume but still gets its line. The second entry has no IsOpen and gets
    // none.
    const std::string costumes = R"("Costume": [{"Type": 9, "Level": 3, "IsOpen": true}, {"Type": 1, "Level": 1}])";
    apply(Type::Stroll,
          ("{\"StrollAdCoolTime\": " + std::to_string(kStartUnixSeconds) + ", " + costumes + "}").c_str());
    // An empty object shows the other branch: no line between the two time marks, and "Nothing" in
    // place of the costume list.
    apply(Type::Stroll, "{}");
    EXPECT_THAT(logLines,
                ElementsAre("############################# StrollSaveData StrollAdCoolTime start",
                            std::to_string(kStartUnixSeconds),
                            "############################# StrollSaveData StrollAdCoolTime end",
                            "############################# StrollSaveData Costume Start",
                            "############################# Costume type : 9 ## Level : 3 ## isOpen : T ## isEquip : F",
                            "############################# StrollSaveData Costume End",
                            "############################# StrollSaveData StrollAdCoolTime start",
                            "############################# StrollSaveData StrollAdCoolTime end",
                            "############################# StrollSaveData Costume Nothing"));
}

TEST_F(RecordTest, AStrollRecordUnderItsEarlyNameLoads) {
    // The outer name is "upgrade" here instead of "stroll", and the costumes under it must still
    // be found.
    putSave("stroll.sav.new", R"({"upgrade": {"Costume": [{"Type": 1, "Level": 1, "IsOpen": true}]}})");
    load(Type::Stroll);
    EXPECT_TRUE(CostumeProgress::getInstance()->getIsOpen(CostumeType::school, 1));
}

TEST_F(RecordTest, Hotel) {
    // This dog must be gone after the load, since the array replaces the hotel's dogs. If it
    // stayed, it would turn up in the saved text.
    dogs().addHotelDog("dog01", {});
    roundTrip(Type::Hotel, "hotel.sav.new", R"({"hotel": {"array": [{"Keycode": "dog04"}, {"Keycode": "dog04"}],
        "MaxHotelDog": 9, "MaxHotelDogLevel": 2, "SelectMenuDog": "dog04"}})");
    // Without an array the two dogs stay. An empty array, as in the next step, removes them.
    apply(Type::Hotel, R"({"MaxHotelDog": 1})");
    EXPECT_EQ(dogs().getHotelDogCount("dog04"), 2);
    apply(Type::Hotel, R"({"array": [], "MaxHotelDog": 6.0})");
    EXPECT_EQ(dogs().getHotelDogCount(), 0);
    // Neither the lone 1 nor the decimal 6.0 has replaced the loaded 9.
    EXPECT_EQ(HotelProgress::getInstance()->getMaxHotelDog(), 9);
}

TEST_F(RecordTest, SharePhoto) {
    roundTrip(Type::SharePhoto, "share_photo.sav.new", R"({"share_photo": {"array": [
        {"key": 0, "lastSharedTime": "2029-12-20T10:5:7"}, {"key": 2, "lastSharedTime": "2030-1-2T0:0:1"}]}})");
    // An empty array takes nothing away. Of the two loaded times, just the one on January 2 falls
    // on the day of the test's clock.
    apply(Type::SharePhoto, R"({"array": []})");
    EXPECT_TRUE(SharePhotoProgress::getInstance()->isTodayShared(SharePhotoType::Album));
    EXPECT_FALSE(SharePhotoProgress::getInstance()->isTodayShared(SharePhotoType::Facebook));
}

TEST_F(RecordTest, CopyMachine) {
    roundTrip(Type::CopyMachine, "copy_machine.sav.new", R"({"copy_machine": {
        "array": [{"key": "play_movie_lv1"}, {"key": "copy_success_lv3"}], "copyDog": "dog06", "resultDog": "dog05",
        "copyStartTime": "2030-1-2T3:3:0", "showAd": true, "lastShowAd": "1970-1-1T0:0:0"}})");
    // The three members have the wrong kinds, and the loaded copy goes on unchanged.
    apply(Type::CopyMachine, R"({"copyDog": 1, "copyStartTime": 5, "showAd": 0})");
    const auto* machine = CopyMachineProgress::getInstance();
    EXPECT_EQ(machine->getCopyDog(), "dog06");
    // The copy started at 3:3:0 and the clock stands at 3:4:5, which makes 65 seconds.
    EXPECT_EQ(machine->getCopyElapsedSecond(), 65);
    EXPECT_TRUE(machine->getShowAd());
    EXPECT_EQ(machine->getUpgrade(CopyMachineUpgradeType::SuccessRate), "copy_success_lv3");
    // The loaded array names no copy time upgrade, so none is in force, not even the first level.
    EXPECT_EQ(machine->getUpgrade(CopyMachineUpgradeType::CopyTime), "");
}

TEST_F(RecordTest, Gaevolution) {
    // The equipped dog and the adopt state are stored as text, the unlock counters as numbers, and
    // the text must come back exactly as it was, "500.000000" included.
    roundTrip(Type::Gaevolution, "gaevolution.sav.new", R"({"gaevolution": {
        "Equip_IsViewLeft": "1", "Equip_PosX": "312", "Equip_PosY": "500.000000", "GaevolutionDoingAdCoolTime": "59.5",
        "equip_unique_dog": "unique_dog_type2", "unique_dog_type2_adopt_state": "2", "unique_dog_type27": 41}})");
    // 5.0 is a decimal and is ignored, so the counter keeps 41. The new counter is added next to
    // it.
    apply(Type::Gaevolution, R"({"unique_dog_type27": 5.0, "unique_dog_type3": 6})");
    auto* progress = GaevolutionProgress::getInstance();
    EXPECT_THAT(progress->getUnlockConditionList(), ElementsAre(Pair("unique_dog_type27", 41), Pair(_, 6)));
    EXPECT_EQ(progress->getAdoptState("unique_dog_type2"), AdoptState::Adopted);
    EXPECT_EQ(progress->getEquipDog()->getKeycode(), "unique_dog_type2");
    EXPECT_EQ(progress->getEquipDog()->getPosY(), 500);
    EXPECT_TRUE(progress->getEquipDog()->getIsViewLeft());
}

TEST_F(RecordTest, Quest) {
    roundTrip(Type::Quest, "quest.sav.new", R"({"quest": {
        "QuestKeycode": "quest01", "QuestType": 6, "QuestLevel": 1, "CurrentValue": 12, "QuestActive": true,
        "QuestCoolTime": 3600.0, "AdCoolTime": 0.5, "QuestAdView": true, "TotalClearQuest": 8}})");
    const auto* quests = QuestProgress::getInstance();
    // A keycode without the rest of the quest does not change the quest. 5 is no decimal, and
    // 2147483648 is one more than a 32-bit int holds, so both old values stay.
    apply(Type::Quest, R"({"QuestKeycode": "quest02", "QuestCoolTime": 5, "TotalClearQuest": 2147483648})");
    // The maximum is not part of the record and comes from the quest's table row.
    EXPECT_EQ(quests->getCurrentQuest().gauge.maxValue,
              QuestLoader::getInstance()->getQuestDataBundle("quest01")->getQuestCount());
    EXPECT_EQ(quests->getQuestCoolTime(), 3600);
    EXPECT_EQ(quests->getTotalClearQuest(), 8);

    // This record is complete, but the table has no such quest. The loaded quest is therefore
    // cleared, and it does not become active although the record says so.
    apply(Type::Quest,
          R"({"QuestKeycode": "retired", "QuestType": 6, "QuestLevel": 1, "CurrentValue": 1, "QuestActive": true})");
    EXPECT_EQ(quests->getCurrentQuest().keycode, "");
    EXPECT_FALSE(quests->getQuestActive());
}

}  // namespace
