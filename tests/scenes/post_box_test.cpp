/*
 * Plays the post box popup through scripted taps in a real game run against the local server, and
 * checks what each taken post leaves behind: money, the post counter, save files, server rows and
 * the text thrown at the end. Posts are written straight into the server's database once the game
 * has started, then the popup is opened so that it lists them. Start-up options such as the reply
 * delay or the settings file are therefore set before the box is opened. Several tests hold
 * replies back or block a save's temporary file, to look at the moment between a server's answer
 * and its payment on disk.
 */
#include <thread>

#include "account/account_service_manager.h"
#include "account/flows.h"
#include "core/settings.h"
#include "engine/director.h"
#include "engine/files.h"
#include "model/game_money.h"
#include "model/money_ids.h"
#include "net/http_client.h"
#include "nodes/sprite_advance.h"
#include "progress/costume_progress.h"
#include "progress/gaevolution_progress.h"
#include "progress/quest_progress.h"
#include "save/save_store.h"
#include "save/tessel_save_data.h"
#include "scenes/popups/post_box.h"
#include "server/database.h"
#include "server/local_server.h"
#include "support/game_fixture.h"
#include "support/scripted_server.h"

using namespace std::chrono_literals;
using vell_network::HttpClientAdvance;
using vell_network::HttpRequestAdvance;

namespace {

// One row of the server's posts table. The reward id goes into the money column and may be a
// currency, a costume piece or "NONE", which marks a letter without a reward.
struct Gift {
    std::string title;
    std::string rewardId;
    std::int64_t amount;
};

class PostBoxTest : public GameTest {
protected:
    // Opens the very file in the writable directory that the running server uses, so rows can be
    // changed or counted behind the game's back.
    server::Database database() const {
        return {std::filesystem::path(dirs.writable()) / server::kDatabaseFileName, ""};
    }

    /// Opens the box of a player with 100 poop, for whom the server holds exactly these.
    VLUiScenePost& openWith(const std::vector<Gift>& gifts) {
        // The game has to be running first, since the user id for the rows comes from its account.
        // The table is emptied before the inserts, so the first gift becomes row 1 of the box, and
        // the icon is tapped last, so that the box is filled from these rows.
        startOnField();
        play("wait 1");
        const std::int64_t user = AccountServiceManager::getInstance()->getUserID();
        database().run("DELETE FROM posts");
        for (const Gift& gift : gifts) {
            database().run("INSERT INTO posts (user, title, money, amount) VALUES (?, ?, ?, ?)",
                           {user, gift.title, gift.rewardId, gift.amount});
        }
        play("tap name_topmenu_post_icon\n until scene_post_popup");
        return *findScene<VLUiScenePost>();
    }

    // Reads the client's own counter, which goes up as a post is paid. Tests step the game until
    // it rises, to stop at the frame of a payment.
    static std::int64_t countedPosts() {
        return GaevolutionProgress::getInstance()->getUDogOpenCondition("unique_dog_type31");
    }

    // The notice of a successful run is a child added to this node, so an empty node means that no
    // success was claimed. Banners use the same node as their holder.
    static bool showsNotice(const VLUiScene& box) { return !box.ui("name_effect_parent").get()->getChildren().empty(); }
};

// Only exact reserved titles are replaced. The plain package keeps the trailing space before its
// missing day count, and "package_day31" is no reserved title, so it appears as stored.
TEST_F(PostBoxTest, ReservedTitlesAreSpelledOut) {
    openWith({{"package", money::kPoop, 1}, {"package_day30", money::kPoop, 1}, {"package_day31", money::kPoop, 1}});

    EXPECT_EQ(play("text name_post_group_1/name_text_2"), "Treat Package ");
    EXPECT_EQ(play("text name_post_group_2/name_text_2"), "Treat Package 30d");
    EXPECT_EQ(play("text name_post_group_3/name_text_2"), "package_day31");
}

TEST_F(PostBoxTest, ARowKeepsNothingOfThePostThatItShowedBefore) {
    const VLUiScenePost& box = openWith({
        {"A piece", "costume2_01_piece", 1},
        {"Bones", money::kBones, 1234567},
        {"Tins", money::kTins, 5},
        {"Paw prints from all of your friends at the park", money::kFootPrints, 7},
        {"Only a letter", "NONE", 5},
    });
    // Each take moves the next post up into row 1, so this one button shows all five posts in turn
    // and would reveal any icon, scale, price or command left over from the one before.
    const UiRef button = box.ui("name_post_group_1/name_button");
    const auto textureOf = [&](const char* icon) { return button[icon].get()->getSpriteAdvance()->getTexture(); };
    const auto takeFirst = [&] { play("tap name_post_group_1/name_button\n wait 0.5"); };
    const engine::TexturePtr costume = textureOf("name_icon_b");

    takeFirst();
    EXPECT_NE(textureOf("name_icon_b"), costume);
    // The bones now use the icon node that showed the costume piece, so a scale set for the piece
    // must be back at 1.
    EXPECT_EQ(button["name_icon_b"].get()->getScaleX(), 1);
    takeFirst();
    const engine::TexturePtr tin = textureOf("name_icon_f");
    takeFirst();
    EXPECT_NE(textureOf("name_icon_f"), tin);
    takeFirst();
    // The letter has amount 5 but reward "NONE": no price is shown and the button does nothing.
    // Four takes came before it, hence the count of 4.
    EXPECT_FALSE(button["name_price_f"].isVisible());
    EXPECT_FALSE(button.get()->getCommandFunction());
    EXPECT_EQ(countedPosts(), 4);
}

TEST_F(PostBoxTest, TakingAllCountsEachPostOnceAndCompletesCostumes) {
    const VLUiScenePost& box = openWith({{"", money::kPoop, 5}, {"", money::kPoop, 0}, {"", "costume2_01_piece", 2}});

    play("tap name_button_right\n wait 0.3");
    EXPECT_TRUE(showsNotice(box));
    // The second tap finds the paid posts gone and must not pay or count them again: the money
    // stays at 100 + 5 = 105. The count is 2 for three posts, as the one with amount 0 is not
    // counted.
    play("tap name_button_right\n wait 0.3");

    EXPECT_EQ(play("money gamemoney04"), "105");
    EXPECT_EQ(uiManager().getScene("scene_base")->ui("name_dog_money3").get()->getShownText(), "105");
    EXPECT_EQ(countedPosts(), 2);
    EXPECT_TRUE(CostumeProgress::getInstance()->getIsOpen(CostumeType::summer, 1));
}

// The server has forgotten each post once it answers, so a run cut short must find on disk all that it was paid.
TEST_F(PostBoxTest, TakingAllSavesEachPostAsItIsPaid) {
    // The delay puts frames between one payment and the next, so the files can be compared after
    // each post and not just after the whole run.
    options.replyDelayFrames = 20;
    openWith({{"", money::kPoop, 1}, {"", "costume2_01_piece", 1}, {"", money::kPoop, 2}});
    // With an earnPoop quest active, poop payments change the quest's save as well. The target of
    // 10 stays out of reach: the gauge ends at 1 + 2 = 3, as the costume piece adds nothing to it.
    QuestProgress::getInstance()->setCurrentQuest({.keycode = "any", .type = QuestType::earnPoop, .gauge = {0, 10}});
    QuestProgress::getInstance()->setQuestActive(true);
    const auto onDisk = [&](SaveDataType kind) { return dirs.readSave(getSaveFileName(kind) + ".new"); };
    // Builds the expected text from a fresh record filled with the current state, so a file that
    // lags behind memory by one payment differs from it.
    const auto inMemory = [](SaveDataType kind) {
        const auto record = createSaveByType(kind);
        record->save();
        return record->toString();
    };

    play("tap name_button_right");
    for (std::int64_t paid = 1; paid <= 3; ++paid) {
        // Stops right after the frame that counts the post, leaving no later frame in which a
        // missing save could be made up for. The limit of 100 frames is well above the reply delay
        // of 20 and turns a stuck run into a failure.
        for (int frame = 0; frame < 100 && countedPosts() < paid; ++frame) game().step();
        ASSERT_EQ(countedPosts(), paid);
        for (const SaveDataType kind :
             {SaveDataType::GameMoney, SaveDataType::Stroll, SaveDataType::Quest, SaveDataType::Gaevolution}) {
            EXPECT_EQ(onDisk(kind), inMemory(kind)) << "after post " << paid << ", kind " << static_cast<int>(kind);
        }
    }
    EXPECT_EQ(Json::parse(onDisk(SaveDataType::GameMoney))["gamemoney"][money::kPoop].asInt(), 103);
    EXPECT_EQ(QuestProgress::getInstance()->getCurrentQuest().gauge.value, 3);
}

// The server has forgotten each post once it answers, so a power cut must not take back the name of its payment either:
// the directory is flushed in the very frame that pays, before the next post is asked for.
TEST_F(PostBoxTest, EachPaymentLastsBeforeTheNextPostIsAskedFor) {
    options.replyDelayFrames = 20;
    openWith({{"", money::kPoop, 1}, {"", money::kPoop, 2}, {"", money::kPoop, 4}});
    // Shared, as the reporter outlives the test when an assertion ends it early: the game flushes once more at exit.
    const auto flushes = std::make_shared<std::size_t>(0);
    // Wraps the fixture's reporter and still calls it, so its own record of flushes stays complete
    // while this test counts them.
    engine::setPutOffFlushReporter([flushes](const engine::DirectoryFlush& flush) {
        ++*flushes;
        noteDirectoryFlush(flush);
    });
    play("tap name_button_right");
    // Both bounds are fixed once at the start: with a counter at 0 the loop covers payments 1, 2
    // and 3, one for each gift.
    for (std::int64_t paid = countedPosts() + 1, last = paid + 2; paid <= last; ++paid) {
        std::size_t before = *flushes;
        for (int frame = 0; frame < 100 && countedPosts() < paid; ++frame) {
            // Sampled again ahead of every frame, so at the end it holds the flush count from just
            // before the paying frame. A flush during the earlier waiting frames cannot satisfy
            // the check below.
            before = *flushes;
            game().step();
        }
        ASSERT_EQ(countedPosts(), paid);
        EXPECT_GT(*flushes, before) << "post " << paid;
    }
    engine::setPutOffFlushReporter(noteDirectoryFlush);
}

// Every post taken after a payment that could not be saved would be lost with the next kill, so the run ends there.
TEST_F(PostBoxTest, ARunStopsAtAPaymentThatCannotBeSaved) {
    // The amounts 1, 2 and 4 give a different sum for every set of paid posts, so the total alone
    // tells which ones were paid.
    const VLUiScenePost& box = openWith({{"a", money::kPoop, 1}, {"b", money::kPoop, 2}, {"c", money::kPoop, 4}});
    // A directory in the place of the temporary file makes every write of the money save fail. It
    // is put there after the box has opened, so the saves up to then are not affected.
    std::filesystem::create_directory(std::filesystem::path(dirs.writable()) / "gamemoney.sav.new.temp");

    play("tap name_button_right\n wait 0.3\n until scene_post_popup");

    EXPECT_FALSE(showsNotice(box));
    // Post "a" was answered and has left the server, and its poop is in memory (100 + 1), but "b"
    // and "c" were never asked for and can still be taken later.
    EXPECT_EQ(database().run("SELECT title FROM posts ORDER BY id").size(), 2);
    EXPECT_EQ(play("money gamemoney04"), "101");
}

// With a single post there is no next request to hold back, so the failed save has to be noticed
// where the run ends and its notice would appear.
TEST_F(PostBoxTest, ARunWhoseLastPaymentCannotBeSavedClaimsNoSuccess) {
    const VLUiScenePost& box = openWith({{"a", money::kPoop, 1}});
    std::filesystem::create_directory(std::filesystem::path(dirs.writable()) / "gamemoney.sav.new.temp");

    play("tap name_button_right\n wait 0.3\n until scene_post_popup");

    EXPECT_FALSE(showsNotice(box));
    EXPECT_EQ(play("money gamemoney04"), "101");
}

TEST_F(PostBoxTest, ARunThatFailsMidwayKeepsWhatCameAndClaimsNoSuccess) {
    const VLUiScenePost& box = openWith({{"a", money::kPoop, 1}, {"b", money::kPoop, 2}, {"c", money::kPoop, 4}});
    // Removed after the box has listed it, so the request for "b" fails in the middle of the run.
    // The run stops there: "b" moves up to row 1, and "c" is not paid, or the money would be 105.
    database().run("DELETE FROM posts WHERE title = 'b'");

    play("tap name_button_right\n wait 0.3\n until scene_post_popup");

    EXPECT_FALSE(showsNotice(box));
    EXPECT_EQ(play("text name_post_group_1/name_text_2"), "b");
    EXPECT_EQ(play("money gamemoney04"), "101");
    EXPECT_EQ(countedPosts(), 1);
}

TEST_F(PostBoxTest, APostOnItsWayIsPaidAfterTheBoxHasGone) {
    options.replyDelayFrames = 10;
    std::int64_t poop = 100;
    VLUiScenePost* box = &openWith({{"a", money::kPoop, 1}, {"b", money::kPoop, 1}, {"c", money::kPoop, 1}});
    for (const std::string button : {"name_post_group_1/name_button", "name_button_right"}) {
        play("tap " + button);
        // The box is removed while the reply is still some frames away, so the payment cannot
        // depend on the popup. The pointer is stale from here on and is looked up again once the
        // box is reopened.
        uiManager().popSceneOnceByObject(box);
        play("wait 2\n until scene_base");
        // Each pass pays exactly one post, 101 and then 102. In the second pass "take all" had two
        // posts left, but with the box gone only the one already asked for is paid.
        EXPECT_EQ(play("money gamemoney04"), std::to_string(++poop));

        play("tap name_topmenu_post_icon\n until scene_post_popup");
        box = findScene<VLUiScenePost>();
    }
}

TEST_F(PostBoxTest, TheBoxListsAtMostItsRowsAndLeavesTheOthersWaitingOnTheServer) {
    // The settings file must exist before the game starts in openWith, which is when the limit of
    // two rows has to be known.
    dirs.putWritable("settings.json", R"({"maxPostRows": 2})");
    options.settingsFile = std::filesystem::path(dirs.writable()) / "settings.json";
    openWith({{"a", money::kPoop, 1}, {"b", money::kPoop, 2}, {"c", money::kPoop, 4}, {"d", "NONE", 0}});
    const auto waiting = [&] { return database().run("SELECT title FROM posts ORDER BY id").size(); };

    EXPECT_EQ(play("text name_post_group_2/name_text_2"), "b");
    EXPECT_THAT(play("buttons"), testing::Not(testing::HasSubstr("name_post_group_3")));
    play("tap name_button_right\n wait 0.5");
    EXPECT_EQ(play("money gamemoney04"), "103");
    EXPECT_EQ(countedPosts(), 2);
    EXPECT_EQ(waiting(), 2u);

    // Reopening fetches the list anew, so the posts left out the first time now fill the two rows.
    // Taking all then pays "c", 103 + 4 = 107, and leaves the letter "d" on the server, as it has
    // no reward.
    play("tap name_button_close\n until scene_base\n tap name_topmenu_post_icon\n until scene_post_popup");
    EXPECT_EQ(play("text name_post_group_1/name_text_2"), "c");
    EXPECT_EQ(play("text name_post_group_2/name_text_2"), "d");
    play("tap name_button_right\n wait 0.5");
    EXPECT_EQ(play("money gamemoney04"), "107");
    EXPECT_EQ(waiting(), 1u);
}

TEST_F(PostBoxTest, ABannerComesFromTheAssetsOrTheWebAndOpensItsLink) {
    VLUiScenePost& box = openWith({});
    VLUiObject* holder = box.ui("name_effect_parent");
    ScriptedServer host;
    host.serve("/dog.png", {.body = std::string(asText(*engine::readFile("image/dog/dog01a.png")))});

    // The host serves no such picture. This failing request comes first, to show that it does not
    // keep the next banner from appearing.
    box.setBanner(holder, host.url() + "gone.png", "https://example.org/");
    box.setBanner(holder, host.url() + "dog.png", "https://example.org/");
    // The download runs in real time while its result reaches the game in a frame, so the loop
    // both sleeps and steps, for about 10 s at most. The touch rect is the sign that the picture
    // has arrived.
    for (int tries = 0; tries < 2000 && !holder->hasTouchRect(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        game().step();
    }
    EXPECT_EQ(holder->getTouchRect().size, (engine::Size{125, 125}));

    // Banner numbers start at 1, so this one is banners[0] in the settings. It replaces the web
    // banner's link: the tap opens exactly one address, the asset's.
    box.setBanner(holder, 1);
    play("tap name_effect_parent");
    EXPECT_EQ(holder->getChildren().size(), 2);
    EXPECT_THAT(engine::director().host().openedUrls(),
                testing::ElementsAre("file://" + engine::fullPathForFilename(settings().banners[0].linkUrl)));
}

// The end's drain can run out with a take's reply already there, behind one whose delivery uses up the time, as a slow
// disk could make it. The take is paid at the very end, and not named; a save of that payment that fails is.
TEST_F(PostBoxTest, ATakeWhoseReplyHasComeWhenTheEndsTimeRunsOutIsPaidAndNotNamed) {
    options.replyDelayFrames = 20;  // so that both replies are left for the end
    const std::string late = "; there was no time left to upload this run to the server, so the server may not hold it";
    for (const bool paymentSaves : {true, false}) {
        SCOPED_TRACE(paymentSaves ? "the payment saves" : "the payment fails to save");
        openWith({{"a", money::kPoop, 1}});
        // Of the kinds that a payment writes, the one that nothing else changes; written once, so that the end's save
        // of every kind leaves it.
        saveAllClient();
        const std::string counts = std::filesystem::path(dirs.writable()) / "gaevolution.sav.new";
        // Blocks only the save that holds the post counter; the money save can still be written.
        if (!paymentSaves) std::filesystem::create_directory(counts + ".temp");
        // Delivered first, it lasts the end's 2 s.
        HttpClientAdvance::getInstance()->send({.callback = [](auto&, auto&) { std::this_thread::sleep_for(2s); }});
        play("tap name_post_group_1/name_button");

        try {
            game().finish();
            // Reaching this line means that the end reported nothing, which is right only if the
            // payment could be saved. In that pass any thrown text fails too, since the expected
            // line is then empty.
            EXPECT_TRUE(paymentSaves);
            EXPECT_EQ(Json::parse(dirs.readSave("gamemoney.sav.new"))["gamemoney"][money::kPoop].asInt(), 101);
        } catch (const std::runtime_error& line) {
            const std::string named = "cannot write the save file " + counts + ": " + counts + ".temp is in the way: ";
            EXPECT_EQ(std::string(line.what()), paymentSaves ? "" : named + "Is a directory" + late);
        }
        // Does nothing in the pass that created no directory, as removing a missing path is not an
        // error.
        std::filesystem::remove(counts + ".temp");
    }
}

TEST_F(PostBoxTest, TheEndsLineNamesAFailedSaveAndATakeWithoutAnAnswer) {
    openWith({{"a", money::kPoop, 1}});
    const std::filesystem::path money = std::filesystem::path(dirs.writable()) / "gamemoney.sav.new";
    std::filesystem::create_directory(money.string() + ".temp");
    // The local path called money does not hide the namespace here, because name lookup before ::
    // ignores variables. The save below fails on the blocked file, and the failure is kept until
    // the end reports it.
    GameMoneyController::getInstance()->addGameMoney(money::kBones, 1);
    save(SaveDataType::GameMoney);
    // Sent between frames, as each frame of the driver waits for every transfer; and behind one that holds the one
    // worker for longer than the end waits.
    ScriptedServer slow;
    // The answer takes 5 s and the end waits 2 s, so the take queued behind this request is still
    // unanswered when the game gives up.
    slow.queue({.delay = 5s});
    HttpClientAdvance::getInstance()->send({.type = HttpRequestAdvance::Type::Get, .url = slow.url()});
    PostFlowManager::receiveUserPost(
        database().run("SELECT id FROM posts").front().number(0), [](const FlowResult&) {}, false);

    try {
        game().finish();
        ADD_FAILURE() << "the end names nothing";
    } catch (const std::runtime_error& line) {
        // The whole line is compared, so the order counts too: first the failed save with its
        // cause, then the upload that had no time, then the post whose reward may be lost, joined
        // by semicolons.
        EXPECT_EQ(
            std::string(line.what()),
            "cannot write the save file " + money.string() + ": " + money.string() +
                ".temp is in the way: Is a directory; there was no time left to upload this run to the server, so "
                "the server may not hold it; a post being taken got no answer within 2 s; its reward may be "
                "lost");
    }
}

}  // namespace
