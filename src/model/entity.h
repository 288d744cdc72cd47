#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/json.h"
#include "core/property.h"

/// What a list needs to show an item. It only names pictures; the list draws them.
class Drawable {
public:
    virtual ~Drawable() = default;

    PROPERTY(std::string, Icon);
    PROPERTY(std::int64_t, IconBack);  ///< The number of the icon's background.
    PROPERTY(std::string, Name);

    /// The line under the name.
    virtual std::string getDescription() const = 0;
};

/// An item that has its place in a sorted list.
class Comparable {
public:
    virtual ~Comparable() = default;
    virtual std::weak_ordering compareTo(const Comparable& other) const = 0;
};

class Serializable {
public:
    virtual ~Serializable() = default;

    /// Replaces whatever `json` held.
    virtual void saveToJson(Json& json) const = 0;
    virtual void loadFromJson(const Json& json) = 0;
};

class Entity;

/// Each family of items numbers its own components.
enum class ComponentType : int {};

/// A trait of an entity, which owns it.
struct EntityComponent {
    explicit EntityComponent(Entity* owner) : owner(owner) {}
    virtual ~EntityComponent() = default;

    Entity* owner;
};

/// Base of the items that a list can show and a save can hold. Only the keycode is saved.
class Entity : public Drawable, public Comparable, public Serializable {
public:
    PROPERTY(std::string, Keycode);
    PROPERTY(std::int64_t, Count);
    PROPERTY(std::int64_t, InfoID);
    PROPERTY(std::int64_t, UniqueID);

    /// Null when the entity has none of that type.
    EntityComponent* getComponentByType(ComponentType type);
    const EntityComponent* getComponentByType(ComponentType type) const;

    void saveToJson(Json& json) const override;

    /// Changes nothing unless "Keycode" is a text.
    void loadFromJson(const Json& json) override;

    /// Takes over the other's looks: its icon, icon background and name.
    virtual void copyFrom(const Entity* other);

    virtual std::string getBoostCode() const { return {}; }
    virtual std::string getFullName() const { return getName(); }
    virtual std::string getFullNameStore() const { return getName(); }

protected:
    std::map<ComponentType, std::shared_ptr<EntityComponent>> components;
};
