/*
 * Pushes a card scene and fills it from `DogCardFacts`, with `isSeen` choosing between two sets of
 * captions and the first speech bubble. The scene is answered so that the caller can add the rest.
 */
#include "scenes/shared/dog_card.h"

#include "data/text_loader.h"
#include "scenes/shared/burn_in.h"
#include "ui/ui_manager.h"

VLUiScene* pushDogCard(const DogCardFacts& facts) {
    VLUiScene* card = uiManager().pushScene("scene_collection_info_popup");
    // Null goes on to the caller, who must test for it before adding anything.
    if (!card) return nullptr;
    applyBurnInOption(*card);
    card->ui("name_text_1").text(textOf("DogInfo1") + " " + facts.number + " " + textOf("DogInfo2"));
    card->ui("name_dog_img").picture(facts.picture);
    card->ui("name_dog_name").text(facts.name);
    card->ui("name_text_2").text(dogCardLine("DogDate", facts.birthday));
    card->ui("name_text_3").text(dogCardLine("DogCm", facts.centimetres + "cm"));
    card->ui("name_text_4").text(dogCardLine("DogKg", facts.kilograms + "kg"));
    card->ui("name_text_description").text(facts.description);
    card->ui("name_dog_chat_1").show(!facts.isSeen);
    card->ui("name_dog_chat_img").show(!facts.isSeen);
    card->ui("name_button_text").textKey(facts.isSeen ? "InfoShare_Close" : "InfoShare_ViewLater");
    // Only the caption is chosen here. The command that the caller binds to this button has to
    // follow the same flag, or the two would disagree.
    card->ui("name_button2_text").textKey(facts.isSeen ? "InfoShare_Share" : "InfoShare_ViewName");
    if (facts.isNew && !facts.isSeen) card->ui("name_spine").animate("action", false);
    return card;
}

std::string dogCardLine(const std::string& labelKey, const std::string& value) {
    return textOf(labelKey) + " : " + value;
}
