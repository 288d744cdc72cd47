#pragma once

#include <map>
#include <set>
#include <string>

#include "save/tessel_save_data.h"

/// The kinds that make up a player's progress, in the order of loading: all but the terms.
inline constexpr SaveDataType integrationList[] = {
    SaveDataType::Configuration,
    SaveDataType::GameMoney,
    SaveDataType::Dog,
    SaveDataType::DogCollection,
    SaveDataType::Upgrade,
    SaveDataType::Mission,
    SaveDataType::SocialAchievement,
    SaveDataType::Episode,
    SaveDataType::Upgrade2,
    SaveDataType::Stroll,
    SaveDataType::Hotel,
    SaveDataType::SharePhoto,
    SaveDataType::CopyMachine,
    SaveDataType::Gaevolution,
    SaveDataType::Quest,
};

/// The kind among those that has this object name; `None` for any other name.
SaveDataType getTypeByName(const std::string& objectName);

/// The objects of all those records side by side. A load leaves the kinds that the document lacks as they are.
class IntegrationSaveData : public TesselSaveData {
public:
    std::string getObjectName() const override { return {}; }
    void load() override;
    void save() override;
    void loadByParent(const Json&) override {}
    void saveByParent(Json&) const override {}

    /// Drops the objects of all other kinds, so that a load leaves those alone.
    void keepOnly(const std::set<SaveDataType>& types);

    /// The kinds that a load would give data to.
    std::set<SaveDataType> heldTypes() const;

private:
    static SaveDataType typeOf(const Json::Member& member);
    /// The object that a load gives to each kind.
    std::map<SaveDataType, const Json*> objectsByType() const;
};
