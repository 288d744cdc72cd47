/*
 * Checks the helpers that write numbers and times, draw dogs, food, gauges and frames, and play
 * short effects. Each test opens the gallery scene and draws on one of its objects, the stage,
 * then looks at the children, visible layers or label texts that result. The number of children on
 * the stage shows whether a second call replaced a picture or piled up another. Effects with a
 * duration are checked by running frames between one look and the next.
 */
#include <gmock/gmock.h>

#include "data/text_loader.h"
#include "engine/missing.h"
#include "model/dog_manager.h"
#include "model/food.h"
#include "nodes/dynamic_sprite_advance.h"
#include "ui/content_common.h"
#include "ui/inline_layout.h"
#include "ui/simple_gauge.h"
#include "ui/ui_helper.h"

using engine::Size;
using engine::Vec2;
using Content = VLUiContentCommon;

namespace {

class UiHelpers : public GalleryTest {
protected:
    /// The names of a picture's visible layers.
    std::string shownLayers(const std::string& picture) const {
        // The names are joined without a separator, so a result of "ImgC" means that no other
        // layer is visible.
        std::string names;
        for (const engine::Node* layer : stage->getChildByName(picture)->getChildren()) {
            if (layer->isVisible()) names += layer->getName();
        }
        return names;
    }
    bool isFlipped(const std::string& picture) const {
        return stage->getChildByName(picture)->getChildByName<SpriteAdvance>("ImgA")->isFlippedX();
    }

    // Must be declared before the stage: members are initialised in this order, and the stage is
    // looked up in the top scene.
    VLUiScene* gallery = open("scene_gallery");
    VLUiObject* stage = object("name_effect_parent2");
};

TEST_F(UiHelpers, NumbersAndTimesAreWrittenAsPlayersReadThem) {
    // The expected texts fix where a value is rounded and where it is cut: 3.27 becomes 3.3, but
    // 0.155 becomes 15% and 120.9 becomes 120. For the times, 360125 seconds are 100 hours, 2
    // minutes and 5 seconds, while the form under an hour keeps counting minutes, so 7265 is 121 *
    // 60 + 5.
    const std::pair<std::string, std::string> cases[] = {
        {UiHelper::changeNumber(999), "999"},
        {UiHelper::changeNumber(-123), "-123"},
        {UiHelper::changeNumber(1234567), "1,234,567"},
        {UiHelper::changeNumber(INT64_MIN), "-9,223,372,036,854,775,808"},
        {UiHelper::timeToString(65), "1:05"},
        {UiHelper::timeToString(25 * 3600 + 61), "25:01:01"},
        {UiHelper::changeUpgradeValueString(UpgradeType::gaintime, 3.27, true),
         "<d_color_black> > <d_color_red>3.3" + textOf("Second")},
        {UiHelper::changeUpgradeValueString(UpgradeType::crossgod, 0.155, false), "<d_color_black>15%"},
        {UiHelper::changeUpgradeValueString(UpgradeType::foodupgrade, 2, true), "<d_color_black> > <d_color_red>???"},
        {UiHelper::changeUpgradeValueString(UpgradeType::stopdog, 5, true), "<d_color_black>"},
        {UiHelper::changeUpgradeValueString(UpgradeType::maxdog, -1, false), "<d_color_black>" + textOf("None")},
        {UiHelper::changeUpgradeValueString(StrollUpgradeType::walk_speed, 120.9, false), "<d_color_black>120M/s"},
        {Content::getGameMoneySimpleString(999999), "999999"},
        {Content::getGameMoneySimpleString(2500000000), "2500M"},
        {Content::convertDoubleValueByHybridString(1.5, 2), "1.50"},
        {Content::convertDoubleValueByHybridString(1.05, 2), "1"},
        {Content::getRemainSecondStringBase(360125, " : ", "NONE"), "100 : 02 : 05"},
        {Content::getRemainSecondStringBaseUnderHour(7265, ":"), "121:05"},
        {Content::getRemainSecondStringBaseUnderHour(-30, ":"), "00:-30"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

    // 3599 is the last second that needs no hours, and 3600 below is the first that does.
    Content::setRemainSecondStringWithColonAuto(object("name_page"), 3599);
    EXPECT_EQ(textAt("name_page"), "59 : 59");
    Content::setRemainSecondStringWithColonNoMerginAuto(object("name_page"), 3600);
    EXPECT_EQ(textAt("name_page"), "01:00:00");
    Content::setOnlyDate(object("name_page"), {2024, 1, 5});
    EXPECT_EQ(textAt("name_page"), "2024-Jan-5");
}

TEST_F(UiHelpers, AGaugeLimitsOnlyItsBarAndSurvivesAMaximumOfZero) {
    struct Case {
        TUiSimpleGauge::TextViewType type;
        double value, maximum;
        float share;
        const char* text;
    };
    DynamicSpriteAdvance* bar = object("name_gauge")->getDynamicSpriteAdvance();
    // The first share is really 1250.9 / 5000 = 0.25018, which the tolerance of half a point
    // accepts as 0.25. A value of 3 out of 2 fills the bar to 1 while the text still says 150%,
    // and a maximum of 0 must give 0 rather than a division by zero.
    for (const Case& c : {Case{TUiSimpleGauge::TEXT_VALUE_MAX, 1250.9, 5000, 0.25f, "1,250 / 5,000"},
                          {TUiSimpleGauge::TEXT_PERCENT, 3, 2, 1, "150.0%"},
                          {TUiSimpleGauge::TEXT_PERCENT, 3, 0, 0, "0.0%"}}) {
        TUiSimpleGauge().setBase(c.type, c.value, c.maximum, bar, object("name_gauge_text")->getTextAdvance());
        EXPECT_NEAR(bar->getContentSize().width, bar->getDefaultTextureRect().size.width * c.share, 0.5f);
        EXPECT_EQ(textAt("name_gauge_text"), c.text);
    }
}

TEST_F(UiHelpers, ADogHasOnePictureThatFollowsItsLookAndPlace) {
    DogManager* dogs = DogManager::getInstance();
    const auto dog = dogs->findDog(dogs->addDog("dog01", {}));
    const std::string name = std::to_string(dog->getUniqueID());
    dog->setPosX(420);
    dog->setPosY(668.7);
    dog->setIsViewLeft(false);
    stage->setScale(0.5f);
    UiHelper::drawDogImage(stage, dog);
    EXPECT_TRUE(isFlipped(name));
    EXPECT_EQ(stage->getChildByName(name)->getPositionX(), 200);
    // The z-order is the negated y without its fraction, so a dog with a smaller y is drawn in
    // front.
    EXPECT_EQ(stage->getChildByName(name)->getZOrder(), -668);

    // The dog still looks the same way, yet its action picture is expected unflipped. A second
    // draw must also update the picture named by the dog's id, not add one.
    dog->setIsAction(true);
    UiHelper::drawDogImage(stage, dog);
    EXPECT_EQ(stage->getChildCount(), 1);
    EXPECT_EQ(shownLayers(name), "ImgC");
    EXPECT_FALSE(isFlipped(name));
    dog->setToggleImg(true);
    UiHelper::drawWalkDogImage(stage, dog);
    EXPECT_EQ(shownLayers(name), "ImgB");

    // Removal also clears the dog's action and toggle flags, as the last check shows; an id
    // without a picture is passed over.
    UiHelper::removeDogImage(stage, dog->getUniqueID());
    UiHelper::removeDogImage(stage, 999);
    EXPECT_EQ(stage->getChildCount(), 0);
    EXPECT_FALSE(dog->getIsAction() || dog->getToggleImg());
}

TEST_F(UiHelpers, TheDogThatRunsToAFoodStepsEveryThirtyPoints) {
    Food food{.id = 4, .level = 1, .target{300, 500}, .runner{-130, 500}, .keycode = "dog01"};
    UiHelper::drawFoodImage(stage, food);
    UiHelper::drawRunFoodDog(stage, food);
    EXPECT_TRUE(isFlipped("foodDog4"));
    // The positions 29, 45 and 75 lie in the first, second and third stretch of thirty points from
    // 0, so the layers go A, B, A. The value -100 covers a runner that is still left of 0.
    for (const auto& [x, layer] : {std::pair{-100.f, "ImgA"}, {29.f, "ImgA"}, {45.f, "ImgB"}, {75.f, "ImgA"}}) {
        food.runner.x = x;
        UiHelper::drawRunFoodDog(stage, food);
        EXPECT_EQ(shownLayers("foodDog4"), layer) << x;
    }
    // The food and its running dog are separate children, and removing the food by its id must
    // take both.
    EXPECT_EQ(stage->getChildCount(), 2);
    UiHelper::removeFoodImage(stage, 4);
    EXPECT_EQ(stage->getChildCount(), 0);
}

TEST_F(UiHelpers, ReactionsEndByThemselvesAndLeaveTheRightIconShown) {
    VLUiObject* first = object("name_previous");
    VLUiObject* second = object("name_next");
    UiHelper::runTextReaction(stage, "one", engine::kWhite);
    UiHelper::runTextReaction(stage, "two", engine::kWhite);
    EXPECT_EQ(stage->getChildCount(), 1);

    int calls = 0;
    // The callback adds one only if the second icon is visible while it runs, so a count of 1 also
    // shows that the icon was shown before the call.
    UiHelper::runGiftShitActiveUiReaction([&](bool) { calls += second->isVisible(); }, stage, first, second);
    // Hidden by hand, so that the reaction itself has to show it again.
    second->setVisible(false);
    // The two waits place the end of the reaction between 1.4 and 1.6 seconds.
    wait(1.4f);
    EXPECT_EQ(calls, 0);
    wait(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(first->isVisible());

    // The icons are swapped here, so the one hidden before must come back.
    UiHelper::runFusionSkillActiveUiReaction(stage, second, first);
    wait(0.7f);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(stage->getChildCount(), 0);
}

TEST_F(UiHelpers, FramesTakeUsualSizesAndGrowToHoldTheirCorners) {
    EXPECT_EQ(UiHelper::createCommonPopupBox(stage, {}), (Size{550, 480}));
    // Half of the usual size is 275 by 240, so the last piece sits 8 to the right of and 5 below
    // the point (275, -240).
    EXPECT_EQ(stage->getChildren().back()->getPosition(), (Vec2{283, -245}));

    // Each number counts the direct children that the call leaves on an emptied stage. The
    // functions are stored and run later, so that the stage can be cleared before each one.
    const std::pair<std::function<void()>, int> piecesByFrame[] = {
        {[&] {
             UiHelper::createRoundPopupBox(stage, {1, 1});
         },
         5},
        {[&] {
             UiHelper::createRoundPopupBox(stage, {300, 0});
         },
         9},
        {[&] { Content::createBlackBox(stage, {}); }, 5},
        {[&] { Content::createGrayBaseTitlePopup(gallery, stage, {}, "NONE"); }, 16},
        {[&] { Content::createDogPopup(gallery, stage, {}, "Not a key", 3); }, 4},
    };
    for (const auto& [create, pieces] : piecesByFrame) {
        stage->removeAllChildren();
        create();
        EXPECT_EQ(stage->getChildCount(), pieces);
    }
    // The popup of the last case is still on the stage, so its title can be read; a key that has
    // no text is shown as it stands.
    EXPECT_EQ(textAt("popup_title_text"), "Not a key");
    EXPECT_THAT(engine::missingResources(), testing::IsEmpty());
}

TEST_F(UiHelpers, NumberPicturesAndIconsReplaceEarlierOnes) {
    Content::drawNumberA(stage, 7, 0);
    // Takes the place of the number drawn before it. The level 1205 has four digits, so the
    // picture holds one piece besides them.
    Content::drawNumberBWithLevel(stage, 1205);
    EXPECT_EQ(stage->getChildCount(), 1);
    EXPECT_EQ(stage->getChildByName("level")->getChildCount(), 5);
    EXPECT_THAT(engine::missingResources(), testing::IsEmpty());

    Content::drawNumberBWithLevel(stage, -1);
    Content::setIcon(stage, "a", "b");
    Content::setIcon(stage, "c", "NONE");
    // One child after a level and two icons: later pictures do not pile up on earlier ones.
    EXPECT_EQ(stage->getChildCount(), 1);
}

TEST_F(UiHelpers, ANoticeShowsItsTextBetweenItsSkeletonsEventsAndThenGoes) {
    Content::createCommonSimpleNotice("Hello");
    // A weak reference turns null when the notice is freed, which is what ends the loop below.
    const engine::Weak label = uiManager().getTopEffectLayer()->getChildren().front()->getChildByName("text");
    std::string changes = label->isVisible() ? "shown " : "";
    // The limits on text length and frames stop the loop if the notice never goes or keeps
    // flickering.
    for (bool shown = false; label && changes.size() < 100 && engine::director().frameCount() < 1000; step()) {
        // Notes only a change: the inner assignment flips the remembered state and picks the word
        // for the new one.
        if (label->isVisible() != shown) changes += (shown = !shown) ? "show " : "hide ";
    }
    EXPECT_EQ(changes, "show hide ");
    EXPECT_EQ(uiManager().getTopEffectLayer()->getChildCount(), 0);
}

TEST_F(UiHelpers, AOneShotSkeletonCallsBackOnceUnlessItsAnimationIsMissing) {
    int calls = 0;
    // Neither leaves a child nor calls back, so the counts below belong to the second call alone.
    Content::createFinalSpineWithCallback(stage, "ui_tap_effect", "absent", [&] { ++calls; });
    Content::createFinalSpineWithCallback(stage, "ui_tap_effect", "action", [&] { ++calls; });
    EXPECT_EQ(stage->getChildCount(), 1);
    wait(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stage->getChildCount(), 0);
}

}  // namespace
