#pragma once

#include <cstdint>
#include <string>

#include "save/tessel_save_data.h"

// One record for each kind of player data. A server's save is loaded on top of the device's, so it matters whether a
// record replaces what the game holds or merges with it.

/// The switches, the guides seen, the play time, the stroll's cool times and the notice date.
class ConfigurationSaveData : public TesselSaveData {
public:
    std::string getObjectName() const override { return "config"; }
    void initialize() override;
    void loadByParent(const Json& parent) override;
    void saveByParent(Json& parent) const override;

    /// The play time in this record's object, or -1.
    static std::int64_t loadPlayTimeFromSaveData(const Json& parent);
};

/// The balances and the used coupons, which a load adds to those already known.
class GameMoneySaveData : public TesselSaveData {
public:
    std::string getObjectName() const override { return "gamemoney"; }
    void initialize() override;
    void loadByParent(const Json& parent) override;
    void saveByParent(Json& parent) const override;
};

/// The field dogs, which a load replaces. Ids are not kept.
class DogSaveData : public TesselSaveData {
public:
    std::string getObjectName() const override { return "dog"; }
    void initialize() override;
    void loadByParent(const Json& parent) override;
    void saveByParent(Json& parent) const override;
};

/// The collection book, which a load adds to.
class DogCollectionSaveData : public TesselSaveData {
public:
    std::string getObjectName() const override { return "dog_collection"; }
    void loadByParent(const Json& parent) override;
    void saveByParent(Json& parent) const override;
};

/// The levels and counters of the field's upgrades.
class UpgradeSaveData : public TesselSaveData {
public:
    std::string getObjectName() const override { return "upgrade"; }
    void initialize() override;
    void loadByParent(const Json& parent) override;
    void saveByParent(Json& parent) const override;
};

/// The level and count of each mission.
class MissionSaveData : public TesselSaveData {
public:
    std::string getObjectName() const override { return "mission"; }
    void loadByParent(const Json& parent) override;
    void saveByParent(Json& parent) const override;
};

/// The achievements reached, which a load replaces, and the action counts, which it merges.
class SocialAchievementSaveData : public TesselSaveData {
public:
    std::string getObjectName() const override { return "social_achievement"; }
    void loadByParent(const Json& parent) override;
    void saveByParent(Json& parent) const override;
};

/// The open parts of the story, which a load replaces, and the time of the last episode video.
class EpisodeSaveData : public TesselSaveData {
public:
    std::string getObjectName() const override { return "episode"; }
    void initialize() override;
    void loadByParent(const Json& parent) override;
    void saveByParent(Json& parent) const override;
};

/// The levels and counters of the stroll's upgrades.
class Upgrade2SaveData : public TesselSaveData {
public:
    std::string getObjectName() const override { return "strollUpgrade"; }
    void initialize() override;
    void loadByParent(const Json& parent) override;
    void saveByParent(Json& parent) const override;
};

/// The costumes with their pieces, and the time of the last costume video. A load never takes a costume away.
class StrollSaveData : public TesselSaveData {
public:
    std::string getObjectName() const override { return "stroll"; }
    void loadByParent(const Json& parent) override;
    void saveByParent(Json& parent) const override;
};

/// The hotel's size and the kinds of its dogs, which a load replaces.
class HotelSaveData : public TesselSaveData {
public:
    std::string getObjectName() const override { return "hotel"; }
    void loadByParent(const Json& parent) override;
    void saveByParent(Json& parent) const override;
};

/// When each way of sharing was last used.
class SharePhotoSaveData : public TesselSaveData {
public:
    std::string getObjectName() const override { return "share_photo"; }
    void loadByParent(const Json& parent) override;
    void saveByParent(Json& parent) const override;
};

/// The copy machine's upgrades and its running copy.
class CopyMachineSaveData : public TesselSaveData {
public:
    std::string getObjectName() const override { return "copy_machine"; }
    void initialize() override;
    void loadByParent(const Json& parent) override;
    void saveByParent(Json& parent) const override;
};

/// Both maps of the unique dogs' progress, told apart by the members' types. A load merges.
class GaevolutionSaveData : public TesselSaveData {
public:
    std::string getObjectName() const override { return "gaevolution"; }
    void loadByParent(const Json& parent) override;
    void saveByParent(Json& parent) const override;
};

/// The current quest and the quests' cool times.
class QuestSaveData : public TesselSaveData {
public:
    std::string getObjectName() const override { return "quest"; }
    void loadByParent(const Json& parent) override;
    void saveByParent(Json& parent) const override;
};

/// Whether the terms are accepted.
class TermsSaveData : public TesselSaveData {
public:
    std::string getObjectName() const override { return "terms"; }
    void initialize() override;
    void loadByParent(const Json& parent) override;
    void saveByParent(Json& parent) const override;
};
