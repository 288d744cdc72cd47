/*
 * Opens the information card for a kind of dog and handles its second button, which depends on
 * whether the kind was viewed before. An unseen kind offers to reveal its name, which marks it as
 * seen, saves that and replaces the card; a seen kind offers sharing. The facts are gathered once
 * per card, so a change in the collection shows only on a new card.
 */
#include "data/facebook_share_loader.h"
#include "data/text_loader.h"
#include "platform/social.h"
#include "progress/log_progress.h"
#include "progress/quest_progress.h"
#include "save/save_sync.h"
#include "scenes/play/play_scene.h"
#include "scenes/shared/burn_in.h"
#include "scenes/shared/coupon_foot.h"
#include "scenes/shared/dog_card.h"
#include "scenes/shared/dog_names.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/picture_share.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

DogCardFacts factsOf(const DogBundle& dog, bool isNew) {
    return {
        .number = dog.getNumber(),
        .picture = "dog/" + dog.getImageA(),
        .name = numberedNameOf(dog),
        .birthday = dog.getDogDate(),
        .centimetres = dog.getDogCm(),
        .kilograms = dog.getDogKg(),
        .description = dog.getText(),
        .isSeen = DogCollection::getInstance()->getIsView(dog.getKeycode()),
        .isNew = isNew,
    };
}

void shareElsewhere(const std::string& imageUrl) {
    InstagramManager::getInstance()->sendInstagramPhotoUrl(imageUrl, [](ShareResult result) {
        // Any result other than Busy counts towards the quest.
        if (result != ShareResult::Busy) QuestProgress::getInstance()->addQuestValue(QuestType::takeShareBonus, 1);
    });
}

void openSharePopup(const DogBundle& dog) {
    const auto share = FacebookShareLoader::getInstance()->getFacebookShareBundleByTarget(dog.getKeycode());
    // A kind without a share entry opens no popup; the check below covers that case and a failed
    // push alike.
    VLUiScene* popup = share ? uiManager().pushScene("scene_sns_select_popup") : nullptr;
    if (!popup) return;
    applyBurnInOption(*popup);
    // The handlers hold their own copy of the share entry, since the local one is gone by the time
    // of a tap.
    popup->ui("name_local_button").onTap([share] { shareElsewhere(share->getImageUrl()); });
    popup->ui("name_weibo_button").onTap([popup, share] {
        if (sharePictureOnWeibo(*popup, share->getImageUrl())) return;
        UiHelper::runTextReaction(popup->ui("name_effect_parent"), textOf("Photo_NeedTwitterApp"), kNoticeColor);
    });
}

}  // namespace

void VLUiSceneBase::createInfoPopup(const DogBundle& dog, bool isNewDog) {
    // A new dog is logged and saved before the card is pushed, so the record stands even if no
    // card opens.
    if (isNewDog) {
        LogProgress::getInstance()->addLogByNewDogOpen(dog.getKeycode());
        saveAll();
    }
    const DogCardFacts facts = factsOf(dog, isNewDog);
    const VLUiScene* card = pushDogCard(facts);
    if (!card) return;
    card->ui("name_text_5").text(dogCardLine("DogIncome", std::to_string(dog.getIncome()) + textOf("EA")));
    card->ui("name_text_6").text(dogCardLine("DogIncome2", std::to_string(dog.getIncomeFoot()) + textOf("EA")));
    card->ui("name_dog_chat_2").show(facts.isSeen);
    if (facts.isSeen) {
        // The handlers keep a reference to the kind, so callers must pass one that outlives the
        // card, not a temporary.
        card->ui("name_button2").onTap([&dog] { openSharePopup(dog); });
    } else {
        card->ui("name_button2").onTap(guarded([this, &dog] { revealName(dog); }));
    }
    bindCouponFoot(card->ui("name_foot"), "coupon08");
    redrawRedDot();
}

void VLUiSceneBase::revealName(const DogBundle& dog) {
    // The mark has to be set before the new card is made, because factsOf reads it to choose
    // between the two buttons.
    DogCollection::getInstance()->setIsView(dog.getKeycode(), true);
    ::save(SaveDataType::DogCollection);
    uiManager().popScene();
    // Passing false keeps the dog from being logged as new a second time.
    createInfoPopup(dog, false);
}
