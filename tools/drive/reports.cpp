/*
 * Answers the commands that only look, by turning the present state of the scenes, the model or
 * the engine into text. The functions share one signature so that the interpreter can keep them in
 * its table, even where they ignore a parameter. A path that does not fit throws a Failure instead
 * of giving an empty answer, while an empty list is a valid answer and gives an empty string.
 */
#include "drive/reports.h"

#include <functional>

#include "core/clock.h"
#include "drive/ui_inspector.h"
#include "engine/format.h"
#include "engine/missing.h"
#include "engine/texture.h"
#include "model/dog_manager.h"
#include "model/game_money.h"
#include "ui/ui_manager.h"

namespace drive::report {
namespace {

// std::invoke accepts a member function such as getKeycode as well as a lambda. The blank goes
// before each item once the list has text: "a" and "b" give "a b".
std::string listOf(const auto& items, const auto& describe) {
    std::string list;
    for (const auto& item : items) list.append(list.empty() ? "" : " ").append(std::invoke(describe, item));
    return list;
}

}  // namespace

std::string scenes(const DrivenGame&, Arguments&) {
    return listOf(uiManager().getSceneStack(), &VLUiScene::getKeycode);
}

std::string buttons(const DrivenGame& game, Arguments&) {
    // Must come before the top scene is dereferenced below; while touches are refused, nothing can
    // be tapped anyway.
    if (!game.takesTouches()) return {};
    return listOf(ui_inspector::tappableObjects(*uiManager().getTopScene()),
                  [](const VLUiObject* button) { return ui_inspector::pathOf(*button); });
}

std::string text(const DrivenGame& game, Arguments& arguments) {
    const std::string path = arguments.lastWord();
    const VLUiObject& label = game.object(path);
    if (!label.getTextAdvance() && !label.getDynamicTextAdvance()) throw Failure(path + " is no label");
    return label.getShownText();
}

std::string place(const DrivenGame& game, Arguments& arguments) {
    const std::string path = arguments.lastWord();
    const VLUiObject& object = game.object(path);
    // A hidden object still has a position, but no player could see it there.
    if (!object.isVisibleInTree()) throw Failure(path + " is hidden");
    // The position is relative to the parent, so the parent converts it; the object's own
    // toWorld() would count its offset twice.
    const engine::Vec2 point = object.getParent()->toWorld(object.getPosition());
    return engine::format("%.0f %.0f", point.x, point.y);
}

std::string dogs(const DrivenGame&, Arguments&) {
    // Reads the field's list even while the hotel is shown. A dog with id 7 at 120.4, 88.6 ends up
    // as "7:KEYCODE:120:89".
    return listOf(DogManager::getInstance()->getDogList(), [](const DogList::value_type& entry) {
        const Dog& dog = *entry.second;
        return std::to_string(dog.getUniqueID()) +
               engine::format(":%s:%.0f:%.0f", dog.getKeycode().c_str(), dog.getPosX(), dog.getPosY());
    });
}

std::string money(const DrivenGame&, Arguments& arguments) {
    const std::string id = arguments.lastWord();
    // An unknown id therefore answers 0, just like an empty balance.
    auto* wallet = GameMoneyController::getInstance();
    // Asking for an unknown balance would open it, and so change the saves.
    return std::to_string(wallet->isExist(id) ? wallet->getCurrentValue(id) : 0);
}

std::string clock(const DrivenGame&, Arguments&) {
    return std::to_string(vell_util::getLocalSecond());
}

std::string stats(const DrivenGame&, Arguments&) {
    return engine::format("nodes=%d textures=%d", engine::Node::liveCount(), engine::Texture::liveCount());
}

std::string missing(const DrivenGame&, Arguments&) {
    // The entries are already text, so identity passes them on unchanged.
    return listOf(engine::missingResources(), std::identity());
}

}  // namespace drive::report
