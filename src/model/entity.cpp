/*
 * Finds an entity's components by type, writes and reads its keycode as JSON, and copies its looks
 * from another entity.
 */
#include "model/entity.h"

EntityComponent* Entity::getComponentByType(ComponentType type) {
    return components.contains(type) ? components.at(type).get() : nullptr;
}

const EntityComponent* Entity::getComponentByType(ComponentType type) const {
    return components.contains(type) ? components.at(type).get() : nullptr;
}

void Entity::saveToJson(Json& json) const {
    json = Json::object({{"Keycode", getKeycode()}});
}

void Entity::loadFromJson(const Json& json) {
    setKeycode(json["Keycode"].asString(getKeycode()));
}

// `other` must not be null. Keycode, count, ids and components stay this entity's own.
void Entity::copyFrom(const Entity* other) {
    setIcon(other->getIcon());
    setIconBack(other->getIconBack());
    setName(other->getName());
}
