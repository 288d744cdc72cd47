/*
 * Ties each kind of save data to a file name and a record class, and does the document handling
 * that the records share. Saving wraps what a record's saveByParent writes in a single object
 * under the record's name, and loading unwraps that object and passes it to loadByParent. Backups
 * have no entries of their own: their numbers are shifted back to the original kind before the
 * table is searched.
 */
#include "save/tessel_save_data.h"

#include <algorithm>

#include "save/integration_save_data.h"
#include "save/records.h"

namespace {

constexpr int kBackUpOffset = 100;

// Returns the base pointer, so that every record class fits the one function pointer type of the
// table's create column.
template <typename Record>
std::shared_ptr<TesselSaveData> make() {
    return std::make_shared<Record>();
}

struct Kind {
    SaveDataType type;
    const char* fileName;
    std::shared_ptr<TesselSaveData> (*create)();
};

constexpr Kind kKinds[] = {
    {SaveDataType::Configuration, "configuration.sav", make<ConfigurationSaveData>},
    {SaveDataType::GameMoney, "gamemoney.sav", make<GameMoneySaveData>},
    {SaveDataType::Dog, "dog.sav", make<DogSaveData>},
    {SaveDataType::DogCollection, "dog_collection.sav", make<DogCollectionSaveData>},
    {SaveDataType::Upgrade, "upgrade.sav", make<UpgradeSaveData>},
    {SaveDataType::Mission, "mission.sav", make<MissionSaveData>},
    {SaveDataType::SocialAchievement, "social_achievement.sav", make<SocialAchievementSaveData>},
    {SaveDataType::Episode, "episode.sav", make<EpisodeSaveData>},
    {SaveDataType::Upgrade2, "upgrade2.sav", make<Upgrade2SaveData>},
    {SaveDataType::Stroll, "stroll.sav", make<StrollSaveData>},
    {SaveDataType::Hotel, "hotel.sav", make<HotelSaveData>},
    {SaveDataType::SharePhoto, "share_photo.sav", make<SharePhotoSaveData>},
    {SaveDataType::CopyMachine, "copy_machine.sav", make<CopyMachineSaveData>},
    {SaveDataType::Gaevolution, "gaevolution.sav", make<GaevolutionSaveData>},
    {SaveDataType::Quest, "quest.sav", make<QuestSaveData>},
    {SaveDataType::Terms, "terms.sav", make<TermsSaveData>},
    {SaveDataType::Integration, "", make<IntegrationSaveData>},
};

bool isBackUp(SaveDataType type) {
    return type >= SaveDataType::BackupConfiguration && type <= SaveDataType::BackupStroll;
}

/// A backup is of the kind that it backs up.
const Kind* findKind(SaveDataType type) {
    // Undoes getBackUpType: if a kind is number 3, its backup is 103, and 103 - 100 finds the
    // entry of 3 again.
    if (isBackUp(type)) type = SaveDataType{static_cast<int>(type) - kBackUpOffset};
    const auto* kind = std::ranges::find(kKinds, type, &Kind::type);
    return kind == std::end(kKinds) ? nullptr : kind;
}

}  // namespace

void TesselSaveData::load() {
    // An object under the record's own name wins; the misnamed stroll is searched for only without
    // one.
    if (has(getObjectName())) {
        loadByParent((*this)[getObjectName()]);
    } else if (const auto stroll = std::ranges::find_if(members(), isMisnamedStroll); stroll != members().end()) {
        loadByParent(stroll->second);
    }
}

void TesselSaveData::save() {
    // Drops whatever an earlier load left in the document, so that the record's object ends up as
    // its only member.
    saveNullData();
    set(getObjectName(), makeObject());
}

void TesselSaveData::saveNullData() {
    setRoot(Json::object({{getObjectName(), Json::object()}}));
}

Json TesselSaveData::makeObject() const {
    Json parent = Json::object();
    saveByParent(parent);
    return parent;
}

bool TesselSaveData::isMisnamedStroll(const Json::Member& member) {
    return member.first == "upgrade" && member.second.has("Costume");
}

std::shared_ptr<TesselSaveData> createSaveByType(SaveDataType type) {
    const Kind* kind = findKind(type);
    return kind ? kind->create() : nullptr;
}

std::string getSaveFileName(SaveDataType type) {
    const Kind* kind = findKind(type);
    // An unknown kind must stop here, before its entry is read. Otherwise a backup differs from
    // its original by the prefix alone, as in "_dog.sav" beside "dog.sav".
    if (!kind) return {};
    return std::string(isBackUp(type) ? "_" : "") + kind->fileName;
}

SaveDataType getBackUpType(SaveDataType type) {
    return SaveDataType{static_cast<int>(type) + kBackUpOffset};
}
