/*
 * Fills the common popup and handles its plain messages, rewards and the copy question. Each
 * set-up records its type and passes a Content to fill, which shows or hides the parts and binds
 * both buttons. The push helpers open the scene and then call one set-up, and do nothing more if
 * the scene does not open.
 */
#include "scenes/popups/reward_popup.h"

#include <algorithm>

#include "data/text_loader.h"
#include "model/game_money.h"
#include "nodes/sprite_advance.h"
#include "save/save_sync.h"
#include "scenes/shared/burn_in.h"
#include "ui/ui_manager.h"

namespace {

// The longer side is brought to this size, but enlarged no further than the limit below. A 192 by
// 96 picture is scaled by 0.5; one of 48 by 40 would need 2 and gets 1.4.
constexpr float kPicturePoints = 96;
constexpr float kLargestPictureScale = 1.4f;

// A coin, a dish and a story's picture all come in different sizes.
void drawPicture(UiRef object, const std::string& picture) {
    const SpriteAdvance* sprite = object.picture(picture).get()->getSpriteAdvance();
    if (!sprite) return;
    const engine::Size size = sprite->getContentSize();
    object.scale(std::min(kLargestPictureScale, kPicturePoints / std::max(size.width, size.height)));
}

void drawButton(UiRef object, const VLUiSceneRewardPopup::Button& button) {
    // An empty caption means no button, so its text is not looked up either.
    object.show(!button.captionKey.empty()).onTap(button.command);
    if (object.isVisible()) object["name_text"].textKey(button.captionKey);
}

}  // namespace

// Closes whatever is on top, so a command has to call it while the popup is still the top scene.
void VLUiSceneRewardPopup::dismiss() {
    uiManager().popScene();
}

bool VLUiSceneRewardPopup::initialize() {
    applyBurnInOption(*this);
    return true;
}

void VLUiSceneRewardPopup::fill(const Content& content) {
    const bool hasTitle = !content.titleKey.empty();
    ui("name_title").show(hasTitle);
    // The ornament takes the place of a missing title, as name_company does for a missing picture.
    ui("name_title_ornament").show(!hasTitle);
    if (hasTitle) ui("name_title").textKey(content.titleKey);
    ui("name_text").text(content.body);

    const bool hasPicture = !content.picture.empty();
    ui("name_company").show(!hasPicture);
    ui("name_reward_plate").show(hasPicture);
    ui("name_reward_icon").show(hasPicture);
    ui("name_reward_text").show(hasPicture).text(content.pictureText);
    if (hasPicture) drawPicture(ui("name_reward_icon"), content.picture);

    drawButton(ui("name_button_left"), content.left);
    drawButton(ui("name_button_right"), content.right);
    // A lone right button moves to the origin of its parent.
    if (content.left.captionKey.empty()) ui("name_button_right").position({0, 0});
}

void VLUiSceneRewardPopup::setCommonTextPopup(const std::string& text) {
    setType(CommonType::Text);
    fill({.body = text, .right = {"Notice_Done"}});
}

// No money is added here. The caller does that first, so that the save at the end includes it. An
// amount of 4 reads "+4".
void VLUiSceneRewardPopup::setRewardPopup(const std::string& moneyId, std::int64_t amount) {
    setType(CommonType::Reward);
    fill({
        .titleKey = "RewardTitle",
        .body = textOf("RewardText"),
        .picture = GameMoneyController::getGameMoneyImagePath(moneyId),
        .pictureText = "+" + std::to_string(amount),
        .right = {"Thanks"},
    });
    saveAll();
}

void VLUiSceneRewardPopup::setCopyCancelPopup(const std::function<void(bool)>& answer) {
    const auto answering = [&answer](bool cancelsCopy) {
        // The inner lambda copies the answer, since the buttons outlive the caller's reference.
        // The popup closes before answering, so a scene that the answer opens is not the one that
        // gets closed.
        return [answer, cancelsCopy] {
            dismiss();
            answer(cancelsCopy);
        };
    };
    setType(CommonType::CopyCancel);
    fill({
        .titleKey = "CopyMachineCancel_Title",
        .body = textOf("CopyMachineCancel_Text"),
        .left = {"Close", answering(false)},
        .right = {"CopyMachineCancel_RightButton", answering(true)},
    });
}

void pushTextPopup(const std::string& text) {
    if (auto* popup = pushScene<VLUiSceneRewardPopup>()) popup->setCommonTextPopup(text);
}

void pushRewardPopup(const std::string& moneyId, std::int64_t amount) {
    if (auto* popup = pushScene<VLUiSceneRewardPopup>()) popup->setRewardPopup(moneyId, amount);
}
