/*
 * Saves and restores the hotel with its dogs and limits, and the copy machine with its upgrades
 * and running copy. The hotel depends on its array: without one, not even the limits are read. The
 * copy machine takes each member on its own and keeps the current value where the save has no
 * usable one.
 */
#include "model/dog_manager.h"
#include "progress/copy_machine_progress.h"
#include "progress/hotel_progress.h"
#include "save/record_values.h"
#include "save/records.h"

void HotelSaveData::loadByParent(const Json& parent) {
    if (!parent["array"].isArray()) return;
    // Emptied after the test, so a record without an array evicts nobody, and before the adding,
    // so a second load does not double the dogs.
    DogManager::getInstance()->clearHotelList();
    for (const Json& saved : objectsWithText(parent["array"], "Keycode")) {
        // The keycode is all that is saved of a hotel dog; the rest is as in a newly made one.
        Dog dog;
        dog.setKeycode(saved["Keycode"].asString());
        DogManager::getInstance()->addHotelDogToSaveFile(dog);
    }

    auto* hotel = HotelProgress::getInstance();
    hotel->setMaxHotelDog(intOr(parent["MaxHotelDog"], hotel->getMaxHotelDog()));
    hotel->setMaxHotelDogLevel(intOr(parent["MaxHotelDogLevel"], hotel->getMaxHotelDogLevel()));
    hotel->setSelectMenuDog(parent["SelectMenuDog"].asString(hotel->getSelectMenuDog()));
}

void HotelSaveData::saveByParent(Json& parent) const {
    Json& dogs = parent.set("array", Json::array());
    for (const auto& [id, dog] : DogManager::getInstance()->getHotelDogList()) {
        dogs.push(Json::object({{"Keycode", dog->getKeycode()}}));
    }

    const auto* hotel = HotelProgress::getInstance();
    parent.set("MaxHotelDog", hotel->getMaxHotelDog());
    parent.set("MaxHotelDogLevel", hotel->getMaxHotelDogLevel());
    parent.set("SelectMenuDog", hotel->getSelectMenuDog());
}

void CopyMachineSaveData::initialize() {
    CopyMachineProgress::getInstance()->initialize();
}

void CopyMachineSaveData::loadByParent(const Json& parent) {
    auto* machine = CopyMachineProgress::getInstance();
    if (parent["array"].isArray()) {
        std::vector<std::string> upgrades;
        // A slot without a text key is dropped and the later ones move up: A, 7, C loads as A, C.
        for (const Json& slot : objectsWithText(parent["array"], "key")) upgrades.push_back(slot["key"].asString());
        // Handed over as one list, so an empty array passes on no upgrades, while a missing array
        // leaves the present ones.
        machine->setUpgrades(upgrades);
    }
    machine->setCopyDog(parent["copyDog"].asString(machine->getCopyDog()));
    machine->setResultDog(parent["resultDog"].asString(machine->getResultDog()));
    machine->setCopyStartTime(dateOr(parent["copyStartTime"], machine->getCopyStartTime()));
    machine->setShowAd(parent["showAd"].asBool(machine->getShowAd()));
    machine->setLastShowAd(dateOr(parent["lastShowAd"], machine->getLastShowAd()));
}

void CopyMachineSaveData::saveByParent(Json& parent) const {
    const auto* machine = CopyMachineProgress::getInstance();
    Json& slots = parent.set("array", Json::array());
    // Pushed in the machine's own order, which the load keeps.
    for (const std::string& keycode : machine->getUpgrades()) slots.push(Json::object({{"key", keycode}}));
    parent.set("copyDog", machine->getCopyDog());
    parent.set("resultDog", machine->getResultDog());
    // Times must be written as text, since dateOr ignores other types. The text goes to DateTime's
    // constructor, so toString has to keep a form which that reads.
    parent.set("copyStartTime", machine->getCopyStartTime().toString());
    parent.set("showAd", machine->getShowAd());
    parent.set("lastShowAd", machine->getLastShowAd().toString());
}
