#include <gmock/gmock.h>

#include "platform/ads.h"
#include "platform/platform.h"
#include "platform/social.h"
#include "support/fake_java_side.h"
#include "support/temp_game_dirs.h"
#include "support/transcript.h"

using testing::ElementsAre;

namespace {

class Bridges : public testing::Test {
protected:
    ~Bridges() override { destroyAllSingletons(); }

    TempGameDirs dirs;
    FakeJavaSide java;
    Transcript transcript;
};

TEST_F(Bridges, ASecondRequestIsAnsweredAsBusyAndTheFirstOnce) {
    for (const std::string turn : {"first", "second"}) {
        saveFileToAlbum("shot.png", "Album", transcript.callback(turn + " album"));
        showVideoAd(transcript.callback(turn + " video"));
    }
    EXPECT_THAT(transcript.take(), ElementsAre("second album 0", "second video 0 invalid_call"));
    EXPECT_THAT(java.methodsCalled(), ElementsAre("saveFileToAlbum", "showVideoAd"));
    EXPECT_THAT(java.calls[0].arguments,
                ElementsAre(JavaValue((dirs.writable() / "shot.png").string()), JavaValue("Album")));

    for (int answer = 0; answer < 2; ++answer) {
        endSaveFileToAlbum(true);
        callVideoRewardedCallback(7, "done");
    }
    EXPECT_THAT(transcript.take(), ElementsAre("first album 1", "first video 7 done"));
}

TEST_F(Bridges, ARequestFromInsideItsOwnAnswerIsStillBusy) {
    checkPermission(1, [&](bool) { checkPermission(1, transcript.callback("inner")); });
    endCheckPermission(true);
    checkPermission(1, transcript.callback("later"));
    endCheckPermission(true);
    EXPECT_THAT(transcript.take(), ElementsAre("inner 0", "later 1"));
}

TEST_F(Bridges, FacebookRefusesInTheOrderLoginBusyApp) {
    const auto share = [&](bool authorized, bool installed) {
        java.results = {{"isAuthorized", authorized}, {"isFacebookAppInstalled", installed}};
        FacebookManager::getInstance()->startFacebookSharePhoto("text", "shot.png", transcript.callback("share"));
    };
    share(true, false);
    share(true, true);
    share(true, false);
    share(false, false);
    FacebookManager::getInstance()->endSharePhoto(FacebookSharePhotoResult::Success);
    EXPECT_THAT(transcript.take(), ElementsAre("share 1", "share 3", "share 2", "share 0"));
}

TEST_F(Bridges, InstagramHasOneSlotAndTheMicroblogsTwoEach) {
    InstagramManager::getInstance()->sendInstagramPhotoUrl("address", transcript.callback("instagram address"));
    InstagramManager::getInstance()->sendInstagramPhoto("shot.png", "text", transcript.callback("instagram photo"));
    TwitterManager::getInstance()->startTwitterPhoto("text", "shot.png", "Album", transcript.callback("twitter"));
    WeiboManager::getInstance()->startWeiboPhoto("text", "shot.png", "Album", transcript.callback("weibo photo"));
    WeiboManager::getInstance()->startWeiboPhotoUrl("text", "address", transcript.callback("weibo address"));
    WeiboManager::getInstance()->startWeiboPhotoUrl("text", "address", transcript.callback("weibo again"));
    EXPECT_THAT(transcript.take(), ElementsAre("instagram photo 2", "weibo again 2"));
}

TEST_F(Bridges, TheInstallKeyIsMadeOnce) {
    dirs.putWritable("instantuniquekey.txt", "");
    java.results["getUUID"] = "first";
    EXPECT_EQ(getInstantUniqueKey(), "first");
    java.results["getUUID"] = "second";
    EXPECT_EQ(getInstantUniqueKey(), "first");
    EXPECT_EQ(dirs.readWritable("instantuniquekey.txt"), "first");
}

TEST_F(Bridges, AnInstallKeyThatCannotBeReadIsReplacedOnceARunAndLeftAsItIs) {
    const auto file = dirs.writable() / "instantuniquekey.txt";
    dirs.putUnreadable(file.filename(), TempGameDirs::Unreadable::NoPermission);
    const auto before = std::filesystem::read_symlink(file);
    java.results["getUUID"] = "first";
    EXPECT_EQ(getInstantUniqueKey(), "first");
    java.results["getUUID"] = "second";
    EXPECT_EQ(getInstantUniqueKey(), "first");
    EXPECT_EQ(std::filesystem::read_symlink(file), before);
}

}  // namespace
