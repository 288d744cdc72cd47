/*
 * Lays nine picture pieces as an endless ground and moves them as the walk goes on. Binding finds
 * the pieces and colour layers by their numbered names; choosing a stage then shows its layer and
 * deals out tiles. Each scroll shifts the pieces by one step and wraps those that have left the
 * mosaic.
 */
#include "scenes/stroll/stroll_ground.h"

#include "core/random.h"
#include "engine/format.h"
#include "ui/ui_scene.h"

namespace {

constexpr engine::Size kPieceSize{938, 1194};
constexpr int kTilesPerStage = 4;

// Keeps a place from -1 up to, but not including, 2 piece lengths. At width 938, -940 becomes 1874
// and 1876 becomes -938. It corrects once, so a step must stay below three lengths.
float wrapped(float place, float pieceLength) {
    if (place < -pieceLength) return place + 3 * pieceLength;
    if (place >= 2 * pieceLength) return place - 3 * pieceLength;
    return place;
}

}  // namespace

void StrollGround::bind(const VLUiScene& scene) {
    for (int number = 1; UiRef & piece : backgrounds) piece = scene.ui("name_background_" + std::to_string(number++));
    for (int number = 1; UiRef & layer : layers_) layer = scene.ui("name_background_layer_" + std::to_string(number++));
}

void StrollGround::setBgTile(BgType stage) {
    const int stageNumber = static_cast<int>(stage);
    for (int number = 1; const UiRef& layer : layers_) layer.show(number++ == stageNumber);

    const bool isKnown = stageNumber >= 1 && stageNumber <= kStageCount;
    // Seaside gives names such as bg/bg_02_03; None hides all layers and drops the stage part, as
    // in bg/bg_3.
    const std::string prefix = isKnown ? engine::format("bg/bg_%02d_0", stageNumber) : "bg/bg_";
    for (const UiRef& piece : backgrounds) {
        piece.picture(prefix + std::to_string(vell_util::getRandomInt(1, kTilesPerStage)));
    }
}

void StrollGround::scroll(engine::Vec2 step) {
    for (VLUiObject* piece : backgrounds) {
        if (piece) piece->setPosition(piece->getPosition() + step);
    }
    bgMove();
}

void StrollGround::bgMove() {
    for (VLUiObject* piece : backgrounds) {
        if (!piece) continue;
        piece->setPosition(wrapped(piece->getPositionX(), kPieceSize.width),
                           wrapped(piece->getPositionY(), kPieceSize.height));
    }
}
