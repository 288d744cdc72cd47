/*
 * Fills each upgrade list from its own loader's table, discarding earlier levels and counters.
 */
#include "progress/upgrade_progress.h"

#include "data/upgrade_loader.h"

void UpgradeProgress::initalize() {
    rebuildFrom(UpgradeLoader::getInstance()->getUpgradeInfoBundles());
}

void StrollUpgradeProgress::initalize() {
    rebuildFrom(StrollUpgradeLoader::getInstance()->getUpgradeInfoBundles());
}
