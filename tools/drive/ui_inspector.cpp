#include "drive/ui_inspector.h"

namespace ui_inspector {
namespace {

constexpr float kProbeShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

/// Whether the object has the path's last name, and has ancestors of the other names in their order.
bool matches(const VLUiObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (object.getName() != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    for (const VLUiObject* ancestor = object.getParentObject(); ancestor; ancestor = ancestor->getParentObject()) {
        if (matches(*ancestor, path.substr(0, slash))) return true;
    }
    return false;
}

/// The layout builder makes up names with a leading underscore for parents that have none.
bool hasGivenName(const VLUiObject& object) {
    return !object.getName().empty() && !object.getName().starts_with('_');
}

/// Whether no other object in view shares the path, so that it stays right when a list scrolls or grows.
bool isUnambiguous(const VLUiObject& object, const std::string& path) {
    for (const VLUiObject* other : object.getScene()->getObjects()) {
        if (other != &object && matches(*other, path) && other->isVisibleInTree()) return false;
    }
    return true;
}

bool reaches(const VLUiObject& object, engine::Vec2 point) {
    return engine::kViewRect.contains(point) && object.getScene()->findTouchTarget(point) == &object;
}

}  // namespace

VLUiObject* resolve(const VLUiScene& scene, std::string_view path) {
    VLUiObject* hidden = nullptr;
    for (VLUiObject* object : scene.getObjects()) {
        if (path.empty() || !matches(*object, path)) continue;
        if (object->isVisibleInTree()) return object;
        if (!hidden) hidden = object;
    }
    return hidden;
}

std::string pathOf(const VLUiObject& object) {
    std::string path = object.getName();
    for (auto* above = object.getParentObject(); above && !isUnambiguous(object, path);
         above = above->getParentObject()) {
        if (hasGivenName(*above)) path = above->getName() + "/" + path;
    }
    return path;
}

std::optional<engine::Vec2> tapPoint(const VLUiObject& object) {
    if (!object.isVisibleInTree()) return {};
    if (!object.hasTouchRect()) {
        const VLUiObject* parent = object.getParentObject();
        return parent && (parent->hasCallback() || !parent->hasTouchRect()) ? tapPoint(*parent) : std::nullopt;
    }
    const engine::Rect box = object.getBoundingBox();
    for (const float up : kProbeShares) {
        for (const float across : kProbeShares) {
            const engine::Vec2 point =
                object.toWorld(box.origin + engine::Vec2{box.size.width * across, box.size.height * up});
            if (object.isTouchableAt(point) && reaches(object, point)) return point;
        }
    }
    return {};
}

std::vector<VLUiObject*> tappableObjects(const VLUiScene& scene) {
    std::vector<VLUiObject*> objects = scene.getObjects();
    std::erase_if(objects, [](VLUiObject* object) {
        return !object->hasCallback() || !object->hasTouchRect() || !tapPoint(*object);
    });
    return objects;
}

}  // namespace ui_inspector
