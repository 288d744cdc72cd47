#include "app/ui_essential_component.h"

#include <optional>

#include "app/back_key.h"
#include "app/tsl_main.h"
#include "core/random.h"
#include "core/settings.h"
#include "nodes/layer_color_advance.h"
#include "nodes/particle_advance.h"
#include "nodes/spine_cache.h"
#include "save/save_store.h"
#include "save/save_sync.h"
#include "scenes/shared/burn_in.h"
#include "scenes/shared/coupon_foot.h"
#include "scenes/shared/feedback.h"
#include "ui/content_common.h"
#include "ui/ui_manager.h"
#include "ui/ui_ref.h"

namespace {

constexpr engine::Size kLoadingCoverSize{4000, 4000};
constexpr int kOpaque = 255;
constexpr int kLoadingSkinCount = 5;
constexpr char kQuitPromptCoupon[] = "coupon04";
constexpr char kQuitPromptSound[] = "fx14.wav";
constexpr char kSavedMessage[] = "QuitMessage";
constexpr char kUnsavedMessage[] = "QuitMessageUnsaved";

void setUpQuitPrompt(const VLUiScene& prompt) {
    applyBurnInOption(prompt);
    prompt.ui("name_old_base").show();
    bindCouponFoot(prompt.ui("name_old_base/name_foot"), kQuitPromptCoupon);
    bindCouponFoot(prompt.ui("name_ad_base/name_foot"), kQuitPromptCoupon);
    prompt.ui("name_ad_base/name_ad_image").onTap([] { VLUiContentCommon::openURL(settings().promotionUrl); });
}

/// The message says whether the player's files hold the game, and follows their saves for as long as it shows: the
/// scenes below the prompt go on playing and saving. It is first told at the end of the frame that puts the prompt on
/// the stack, before that frame is drawn, as keyed calls come last and run only on a scene that is on the stack.
void followSaves(const UiRef& message) {
    VLUiObject* const label = message.get();
    if (!label) return;
    label->schedule("followSaves", [message, shownFailed = std::optional<bool>()](float) mutable {
        if (shownFailed == hasFailedSaves()) return;
        shownFailed = hasFailedSaves();
        message.textKey(*shownFailed ? kUnsavedMessage : kSavedMessage);
    });
}

ParticleAdvance* createTapParticles(engine::Vec2 position) {
    auto* holder = ParticleAdvance::create(position);
    holder->addParticle("tap_particle", ParticleAdvance::PositionType::Free, /*autoRemove=*/true, /*scale=*/1);
    return holder;
}

/// The holder goes when its last system has, or every touch would leave a node behind for the rest of the run.
void removeOnceEmpty(engine::Node* holder) {
    if (holder->getChildCount() == 0) return holder->removeFromParent();
    holder->schedule("removeOnceEmpty", [holder](float) {
        if (holder->getChildCount() == 0) holder->removeFromParent();
    });
}

}  // namespace

engine::Node* UiEssentialComponent::getVisibleParent() {
    return TslMain::getInstance();
}

bool UiEssentialComponent::pressBackKey() {
    using ui_backbutton::Answer;
    const Answer answer = ui_backbutton::getBackButtonProcessingByCurrentUI();
    if (answer == Answer::QuitPrompt) pushSceneByEndGame();
    if (answer == Answer::Pop) uiManager().popScene();
    return true;
}

void UiEssentialComponent::pushSceneByEndGame() {
    UiRef message;
    if (const VLUiScene* prompt = uiManager().pushScene("scene_exit_popup")) {
        setUpQuitPrompt(*prompt);
        message = prompt->ui("name_old_base/name_message");
    }
    sound::play(kQuitPromptSound);
    saveAll();
    // Its pass ends with that of the key that opened the prompt, and may mend a failed save or find a new one there; so
    // the message is told only in a later frame, once that has ended.
    followSaves(message);
}

void UiEssentialComponent::createTouchEffect(engine::Node* parent, engine::Vec2 position) {
    SpineAdvance* ripple = SpineCache::getInstance()->getSpineByKey("ui_tap_effect");
    if (!ripple) return;
    ripple->setAnimation(0, "action", /*loop=*/false);
    ripple->setPosition(position);
    ripple->setEndListener([ripple](int) { ripple->handleDeleteSpineEvent(); });
    parent->addChild(ripple);

    ParticleAdvance* particles = createTapParticles(position);
    parent->addChild(particles);
    removeOnceEmpty(particles);
}

void UiEssentialComponent::createSimpleLoading(engine::Node* parent) {
    if (!parent) return;
    const engine::Color4B black = engine::withAlpha(engine::kBlack);
    parent->addChild(LayerColorAdvance::create({}, kLoadingCoverSize, black, Anchor::Center, kOpaque));

    SpineAdvance* puppy = SpineCache::getInstance()->getSpineByKey("ui_loading_indicator");
    if (!puppy) return;
    puppy->setSkin(std::to_string(vell_util::getRandomInt(1, kLoadingSkinCount)));
    puppy->setToSetupPose();
    puppy->setAnimation(0, "loading", /*loop=*/true);
    parent->addChild(puppy);
}
