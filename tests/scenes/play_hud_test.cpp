// The yard's greetings and notices, and how it bears late answers and tables with holes.

#include "core/json.h"
#include "core/settings.h"
#include "data/dog_loader.h"
#include "data/facebook_share_loader.h"
#include "data/notice_loader.h"
#include "engine/director.h"
#include "platform/social.h"
#include "progress/common_progress.h"
#include "progress/quest_progress.h"
#include "scenes/play/play_scene.h"
#include "support/fake_java_side.h"
#include "support/game_fixture.h"
#include "support/scripted_server.h"

namespace {

class PlayHudTest : public GameTest {
protected:
    static VLUiSceneBase& yard() { return *findScene<VLUiSceneBase>(); }
    static CommonProgress& common() { return *CommonProgress::getInstance(); }

    void openCard() {
        yard().createInfoPopup(*DogLoader::getInstance()->getDogBundle("dog01"), false);
        play("until scene_collection_info_popup");
    }
};

TEST_F(PlayHudTest, TheNewsOfAServerSaveComesOnceAndBeforeTheNoticeOfANewDay) {
    startOnField();
    // The dates are chosen against the clock that the game starts with. The 2nd of December 2029
    // passes as today because the day number agrees, whereas the 1st of January 2030 further down
    // counts as another day and brings the notice.
    common().setNoticeTime(vell_util::DateTime(2029, 12, 2));
    yard().createOfflinePopup();
    EXPECT_EQ(play("wait 0.5\n scenes"), "scene_base") << "only the day of the month counts";

    common().setLoadServer(true);
    common().setNoticeTime(vell_util::DateTime(2030, 1, 1));
    yard().createOfflinePopup();
    // The flag is cleared as soon as the popup is asked for, not when it is closed, so a second
    // call cannot announce the same save again.
    EXPECT_FALSE(common().getLoadServer());
    play("until scene_common_popup\n tap name_button_right\n until scene_notice_popup");
    EXPECT_EQ(play("scenes"), "scene_base scene_notice_popup");
}

TEST_F(PlayHudTest, TheTickerSavesEvenWithoutANotice) {
    startOnField();
    NoticeLoader::getInstance()->parseDogData(Json());
    // Kept to compare with the file after six seconds: without a notice the ticker has nothing to
    // show, yet its round still has to write the settings.
    const std::string savedBefore = dirs.readWritable("configuration.sav.new");
    play("wait 6");
    EXPECT_EQ(yard().ui("name_notice_bg").get()->getChildCount(), 0);
    EXPECT_NE(dirs.readWritable("configuration.sav.new"), savedBefore);
}

TEST_F(PlayHudTest, AKindWithoutAShareRecordOpensNoSharing) {
    startOnField();
    FacebookShareLoader::getInstance()->parseDogData(Json());
    openCard();
    EXPECT_EQ(play("tap name_button2\n wait 0.5\n scenes"), "scene_base scene_collection_info_popup");
}

TEST_F(PlayHudTest, WithoutDogRecordsFoodBringsNoDogAndTheAlbumOpens) {
    startOnField();
    DogLoader::getInstance()->parseDogData(Json());
    const int dogsBefore = DogManager::getInstance()->getDogCount();
    play("tap name_push_button");
    ASSERT_EQ(play("text name_dog_money1"), "5/5");
    // Two seconds are enough for a dog to run to its food, so an unchanged count means that none
    // was sent, not that one is late.
    play("wait 2\n tap name_right_menu_icon_5");
    EXPECT_EQ(DogManager::getInstance()->getDogCount(), dogsBefore);
    EXPECT_EQ(yard().getMenuState(), VLUiSceneBase::Menu::Collection);
}

TEST_F(PlayHudTest, WithoutItsBannerADoneQuestIsNotMarkedAsAnnounced) {
    startOnField();
    // Takes the banner out of the scene and lets it run on, so that the lookup by name gives null.
    // The finished quest, at 10 of 10, must then stay unannounced, since nobody has seen the news.
    yard().ui("name_quest_done_group").get()->removeFromParent();
    play("wait 0.1");
    auto* quests = QuestProgress::getInstance();
    quests->setCurrentQuest({.keycode = "shares", .type = QuestType::share, .gauge = {10, 10}});
    quests->setQuestActive(true);
    ASSERT_TRUE(quests->checkCurrentQuestComplete());
    ASSERT_EQ(yard().getUiObjectByName("name_quest_done_group"), nullptr);
    play("wait 0.2");
    EXPECT_FALSE(common().getQuestDoneUi());
}

TEST_F(PlayHudTest, AShareCountsForTheQuestAfterItsPopupHasGone) {
    startOnField();
    FakeJavaSide phone;
    phone.results["isWeiboAppInstalled"] = true;
    auto* quests = QuestProgress::getInstance();
    quests->setCurrentQuest({.keycode = "shares", .type = QuestType::share, .gauge = {0, 10}});
    quests->setQuestActive(true);
    // The failed share comes first and the successful one second, so a final gauge of 1 shows that
    // just the success counted. In both rounds the popups are closed before the answer arrives.
    for (const ShareResult result : {ShareResult::Failed, ShareResult::Success}) {
        openCard();
        play("tap name_button2\n until scene_sns_select_popup\n tap name_weibo_button");
        play("key back\n until scene_collection_info_popup\n key back\n until scene_base");
        WeiboManager::getInstance()->endSharePhotoUrl(result);
        play("wait 0.5");
    }
    EXPECT_EQ(quests->getCurrentQuest().gauge.value, 1);
}

TEST_F(PlayHudTest, APhotoThatOutlivesTheYardOpensNothing) {
    startOnField();
    yard().ui("name_topmenu_maskdogking_icon").get()->runCommandFunction();
    // Removes the yard while the photo is still on its way. Its end has to cope with an empty
    // scene list and leave the top effect layer visible.
    uiManager().popAllScene();
    EXPECT_EQ(play("wait 1\n scenes"), "");
    EXPECT_TRUE(uiManager().getTopEffectLayer()->isVisible());
}

TEST_F(PlayHudTest, TheTimedSessionCheckShowsTheUpdatePanelWhenTheServerDemandsIt) {
    ScriptedServer server;
    options.serverUrl = server.url();
    startOnField();
    // The harmless code comes first, because the panel would stay open from the other one and
    // spoil the check. Both answers bring the offline popup; 12506 alone also shows the update
    // panel, which the tap after the loop needs.
    for (const auto& [code, isUpdateDue] : {std::pair{12507, false}, {12506, true}}) {
        server.queue(ScriptedServer::sealed(Json::object({{"ResultCode", code}}).toString()));
        // A single frame of 301 seconds carries the yard past its five-minute check, so the answer
        // must be queued before it.
        yard().update(301);
        play("until scene_offline_popup\n key back\n until scene_base");
        EXPECT_EQ(yard().ui("name_update_parent").isVisible(), isUpdateDue) << code;
    }
    play("tap name_update_button");
    EXPECT_THAT(engine::director().host().openedUrls(), testing::ElementsAre(testing::EndsWith(settings().storeUrl)));
    // The server is local to this test and is destroyed before the fixture, so the game has to be
    // closed while the server still exists.
    close();
}

}  // namespace
