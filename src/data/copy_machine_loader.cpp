/*
 * Serves two tables that are filled together when the loader is made: how each dog is copied, and
 * the levels of the machine's skills. For each, a load method opens the file and hands its rows to
 * a parse method, which fills the map that the lookups search.
 */
#include "data/copy_machine_loader.h"

#include "data/table.h"

CopyMachineLoader::CopyMachineLoader() {
    loadCopyMachines();
    loadCopyMachineUpgrades();
}

void CopyMachineLoader::loadCopyMachines() {
    parseCopyMachine(table::File("_copy_machin.json").rows());
}

void CopyMachineLoader::parseCopyMachine(const Json& rows) {
    table::parse(rows, copies_);
}

void CopyMachineLoader::loadCopyMachineUpgrades() {
    parseCopyMachineUpgrade(table::File("_copy_machin_upgrade.json").rows());
}

void CopyMachineLoader::parseCopyMachineUpgrade(const Json& rows) {
    table::parse(rows, upgrades_);
}

// The caller gets a plain pointer and no ownership; the map's shared pointer keeps the record
// alive.
const CopyMachineBundle* CopyMachineLoader::getCopyMachine(const std::string& keycode) const {
    return table::find(copies_, keycode).get();
}

const CopyMachineUpgradeBundle* CopyMachineLoader::getCopyMachineUpgrade(const std::string& keycode) const {
    return table::find(upgrades_, keycode).get();
}
