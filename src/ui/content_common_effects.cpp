/*
 * Plays short effects: a rising critical mark, a timed description, a notice above all scenes and
 * one-shot Spine animations. The mark and the description run as action sequences whose last step
 * removes or hides the node. The Spine effects rely on the end listener set by removeAtEnd, which
 * calls the caller's callback and then tells the skeleton to delete itself. A notice also ties a
 * text label to a bone, and events in its animation switch that label on and off.
 */
#include "data/text_loader.h"
#include "nodes/spine_cache.h"
#include "nodes/sprite_advance.h"
#include "nodes/talk_text_label.h"
#include "nodes/textures.h"
#include "ui/content_common.h"
#include "ui/ui_manager.h"

using namespace engine::actions;

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kDescriptionSeconds = 1;
constexpr engine::Vec2 kCriticalRise{0, 50};

constexpr engine::Vec2 kNoticeShareOfScreen{0.5f, 0.6f};
constexpr int kNoticeZOrder = 10;
constexpr float kNoticeFontSize = 22;
constexpr float kNoticeLineHeight = 28;
constexpr char kNoticeLabelName[] = "text";

TalkTextLabel* createNoticeLabel(const std::string& message) {
    auto* label = TalkTextLabel::create("<color_rankup_number>" + message, kNoticeFontSize, kNoticeLineHeight, 0, 0);
    if (!label) return nullptr;
    label->setVisibleToLength(label->getLabelLength());
    label->setAnchorPoint(vell_graphics::getAnchorToAnchorPoint(Anchor::Center));
    // Starts hidden, because the first "effect" event of the notice's animation is what shows the
    // label.
    label->setVisible(false);
    return label;
}

// Each "effect" event flips the label, so the first one shows it and the second hides it. The
// label is looked up by name at every event, and an event without a label is passed over. The
// listener belongs to the same notice that it captures by reference.
void toggleLabelOnEffectEvents(SpineAdvance& notice) {
    notice.setEventListener([&notice](int, const SpineAdvance::Event& event) {
        engine::Node* label = notice.getChildByName(kNoticeLabelName);
        if (label && getEventName(event) == "effect") label->setVisible(!label->isVisible());
    });
}

void removeAtEnd(SpineAdvance& spine, std::function<void()> callback) {
    spine.setEndListener([&spine, callback = std::move(callback)](int) {
        // Runs before the deletion, while the skeleton is still in place. The test is needed
        // because calling an empty std::function throws.
        if (callback) callback();
        spine.handleDeleteSpineEvent();
    });
}

}  // namespace

void VLUiContentCommon::createCriticalEffect(VLUiObject* object) {
    SpriteAdvance* mark = object ? vell_util::createSpriteFromSubPath("ui/ui_costume_critical.png") : nullptr;
    if (!mark) return;
    object->addChild(mark);
    // Fade and rise share the same half second, so the mark is fully transparent when it has moved
    // up by 50.
    mark->runAction(sequence({spawn({fadeOut(kFadeSeconds), moveBy(kFadeSeconds, kCriticalRise)}), removeSelf()}));
}

void VLUiContentCommon::runDescriptionViewAction(engine::Node* node) {
    if (!node) return;
    node->setVisible(true);
    // A call during an earlier run starts afresh: full opacity returns, and stopping the old
    // actions keeps their pending hide from cutting the new second short.
    node->setOpacity(255);
    node->stopAllActions();
    node->runAction(sequence({delay(kDescriptionSeconds), fadeOut(kFadeSeconds), hide()}));
}

void VLUiContentCommon::createCommonSimpleNotice(const std::string& message) {
    engine::Node* layer = uiManager().getTopEffectLayer();
    SpineAdvance* notice = layer ? SpineCache::getInstance()->getSpineByKey("ui_common_message") : nullptr;
    if (!notice) return;
    const Size screen = vell_graphics::getVisibleSize();
    // The shares are of the visible size: on a screen of 1000 by 500 the notice stands at (500,
    // 300).
    notice->setPosition(screen.width * kNoticeShareOfScreen.x, screen.height * kNoticeShareOfScreen.y);
    layer->addChild(notice, kNoticeZOrder);

    TalkTextLabel* label = createNoticeLabel(message);
    if (!label) return;
    notice->addChild(label, 0, kNoticeLabelName);
    notice->attachBoneByChildName("effect", kNoticeLabelName);
    toggleLabelOnEffectEvents(*notice);
    // The label and its listener are in place before the animation starts, so an event at its very
    // beginning can already find them.
    notice->setAnimation(0, "wait", false);
    removeAtEnd(*notice, {});
}

void VLUiContentCommon::createCommonSimpleNoticeByTextKeycode(const std::string& key) {
    createCommonSimpleNotice(textOf(key));
}

void VLUiContentCommon::createFinalSpineWithCallback(VLUiObject* object, const std::string& key,
                                                     const std::string& animation, engine::Vec2 position,
                                                     std::function<void()> callback) {
    SpineAdvance* spine = object ? SpineCache::getInstance()->getSpineByKey(key) : nullptr;
    // A missing animation ends the call before the skeleton is attached or the callback stored.
    // The animation must not loop, since its end triggers the callback and the removal.
    if (!spine || !spine->setAnimation(0, animation, false)) return;
    spine->setPosition(position);
    removeAtEnd(*spine, std::move(callback));
    object->addChild(spine);
}

void VLUiContentCommon::createFinalSpineWithCallback(VLUiObject* object, const std::string& key,
                                                     const std::string& animation, std::function<void()> callback) {
    createFinalSpineWithCallback(object, key, animation, {}, std::move(callback));
}

void VLUiContentCommon::createFinalSpine(VLUiObject* object, const std::string& key, const std::string& animation,
                                         engine::Vec2 position) {
    createFinalSpineWithCallback(object, key, animation, position, {});
}
