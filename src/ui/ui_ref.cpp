/*
 * Finds objects by path below a given one and changes them through a chainable handle that
 * tolerates their absence. The handle holds its object weakly, and the changes go through apply,
 * which tests it at the moment of the call and hands the handle back for the next one. Keys,
 * numbers and amounts all end in text, and so in the object's setString. Lookups go through find,
 * a breadth-first search for each part of the path; the index operator adds the report of a miss.
 */
#include "ui/ui_ref.h"

#include <deque>

#include "data/text_loader.h"
#include "nodes/dynamic_sprite_advance.h"
#include "nodes/spine_advance.h"
#include "ui/ui_helper.h"
#include "ui/ui_scene.h"

namespace {

// Level by level, so that a row's own "name_icon" wins over that of a block inside the row.
VLUiObject* findBelow(const engine::Node* root, std::string_view name) {
    // The root itself is never a match, only what lies below it. Children join the back of the
    // queue, so a whole level is searched before the next.
    for (std::deque<const engine::Node*> waiting{root}; !waiting.empty(); waiting.pop_front()) {
        if (auto* object = waiting.front()->getChildByName<VLUiObject>(name)) return object;
        for (const engine::Node* child : waiting.front()->getChildren()) waiting.push_back(child);
    }
    return nullptr;
}

}  // namespace

UiRef UiRef::find(std::string_view path) const {
    if (!object_) return {};
    const std::size_t slash = path.find('/');
    const UiRef found = findBelow(get(), path.substr(0, slash));
    // For "a/b/c" this looks for "b/c" below the nearest "a" alone; another "a" further down is
    // not tried. An empty handle passes through as a miss.
    return slash == path.npos ? found : found.find(path.substr(slash + 1));
}

UiRef UiRef::operator[](std::string_view path) const {
    const UiRef found = find(path);
    // A miss on an empty handle stays silent, so in a chain of lookups only the first break is
    // reported.
    if (object_ && !found && object_->getScene()) {
        object_->getScene()->reportMissingObject(object_->getName() + "/" + std::string(path));
    }
    return found;
}

template <class Change>
UiRef UiRef::apply(Change change) const {
    if (object_) change(*get());
    return *this;
}

UiRef UiRef::show(bool visible) const {
    return apply([&](VLUiObject& object) { object.setVisible(visible); });
}

bool UiRef::isVisible() const {
    return object_ && object_->isVisible();
}

UiRef UiRef::text(const std::string& text) const {
    return apply([&](VLUiObject& object) { object.setString(text); });
}

UiRef UiRef::textKey(const std::string& key) const {
    return text(textOf(key));
}

UiRef UiRef::number(std::int64_t number) const {
    return text(std::to_string(number));
}

UiRef UiRef::amount(std::int64_t amount) const {
    return text(UiHelper::changeNumber(amount));
}

UiRef UiRef::textColor(engine::Color3B color) const {
    return apply([&](VLUiObject& object) { object.setStringColor(color); });
}

UiRef UiRef::picture(const std::string& name) const {
    return apply([&](VLUiObject& object) { object.setTexture(name); });
}

UiRef UiRef::color(engine::Color3B color) const {
    return apply([&](VLUiObject& object) { object.setColor(color); });
}

UiRef UiRef::opacity(std::uint8_t opacity) const {
    return apply([&](VLUiObject& object) { object.setOpacity(opacity); });
}

UiRef UiRef::scale(float scale) const {
    return apply([&](VLUiObject& object) { object.setScale(scale); });
}

UiRef UiRef::position(engine::Vec2 position) const {
    return apply([&](VLUiObject& object) { object.setPosition(position); });
}

UiRef UiRef::gauge(float rate) const {
    return apply([&](VLUiObject& object) {
        object.setGaugeX(rate, false);
        if (DynamicSpriteAdvance* bar = object.getDynamicSpriteAdvance()) bar->updateTargetMove();
    });
}

UiRef UiRef::animate(const std::string& animation, bool loop) const {
    return apply([&](VLUiObject& object) {
        if (SpineAdvance* spine = object.getSpineAdvance()) spine->setAnimation(0, animation, loop);
    });
}

UiRef UiRef::onTap(std::function<void()> command) const {
    // Wrapped in the lambda below, an empty command would look like a real one and throw when
    // called.
    if (!command) return clearTap();
    return apply([&](VLUiObject& object) { object.setCommandFunction([command](const auto&) { command(); }); });
}

UiRef UiRef::clearTap() const {
    return apply([](VLUiObject& object) { object.setCommandFunction({}); });
}
