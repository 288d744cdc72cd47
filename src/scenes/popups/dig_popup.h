#pragma once

#include <cstdint>
#include <optional>

#include "scenes/popups/dig_find.h"
#include "ui/ui_scene.h"

/// The treasure game: the player digs up one of three spots, and takes the find or watches a video for a larger one.
/// Only the payment changes the player's data; until then the yard keeps its dig spot.
class VLUiSceneDigPopup : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_dig_popup";

    bool initialize() override;

    /// The yard, whose dig spot goes once the find is paid.
    void setBase(VLUiScene* base) { baseScene = base; }

private:
    void setSelectParent();
    void runDigAnimation(UiRef spot);
    void revealFind(engine::Node* icon);
    void setAdParent();
    void offerVideo();
    /// Pays that much of the find, once, and shows it.
    void setResultParent(std::int64_t amount);

    std::optional<DigFind> find;  ///< From the choice of a spot until the payment.
    engine::Weak<VLUiScene> baseScene;
    UiRef selectParent;
    UiRef adParent;
    UiRef resultParent;
};
