/*
 * Explains a feature and offers to go there. Each set-up shows its picture and passes fill a topic
 * and the action of the right button; the left button just closes the popup.
 */
#include "scenes/popups/content_info_popup.h"

#include "scenes/play/play_scene.h"
#include "scenes/popups/quest_video.h"
#include "scenes/shared/burn_in.h"
#include "scenes/shared/video_offer.h"
#include "ui/ui_manager.h"

bool VLUiSceneContentInfoPopup::initialize() {
    applyBurnInOption(*this);
    return true;
}

void VLUiSceneContentInfoPopup::setCopyMachineMovePopup(VLUiScene* yard) {
    ui("name_copy_machine_picture").show();
    // A scene that isn't a VLUiSceneBase casts to null, and one that has gone empties the weak
    // handle; either way the popup just closes.
    fill("CopyMachine", [yard = engine::Weak(dynamic_cast<VLUiSceneBase*>(yard))] {
        if (yard) yard->moveHotel();
        uiManager().popScene();
    });
}

void VLUiSceneContentInfoPopup::setQuestMovePopup(VLUiScene* /*yard*/) {
    ui("name_quest_picture").show();
    fill("Quest", [this] {
        // Without an account the popup stays open. Otherwise it closes before the video starts,
        // and nothing after the pop uses this scene.
        if (!requireAccount(this)) return;
        uiManager().popScene();
        playQuestProgressVideo("QuestResetAd");
    });
}

void VLUiSceneContentInfoPopup::fill(const std::string& topic, std::function<void()> accept) {
    // The topic Quest gives the keys ContentTitle_Quest, ContentText_Quest and ContentText_Quest2.
    ui("name_title").textKey("ContentTitle_" + topic);
    ui("name_text1").textKey("ContentText_" + topic);
    ui("name_text2").textKey("ContentText_" + topic + "2");
    ui("name_button_left").onTap([] { uiManager().popScene(); })["name_text"].textKey("ContentLButton_" + topic);
    ui("name_button_right").onTap(std::move(accept))["name_text"].textKey("ContentRButton_" + topic);
}
