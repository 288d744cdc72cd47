/*
 * Holds the texts for sharing a dog or a star, loaded at construction, and finds them by their own
 * keycode or by that of the thing shared.
 */
#include "data/facebook_share_loader.h"

#include "data/table.h"

FacebookShareLoader::FacebookShareLoader() {
    loadDogData();
}

void FacebookShareLoader::loadDogData() {
    parseDogData(table::File("_share.json").rows());
}

void FacebookShareLoader::parseDogData(const Json& rows) {
    table::parse(rows, shares_);
}

std::shared_ptr<FacebookShareBundle> FacebookShareLoader::getFacebookShareBundleKey(const std::string& keycode) const {
    return table::find(shares_, keycode);
}

// Only the target is compared; the row's type plays no part in the match.
std::shared_ptr<FacebookShareBundle> FacebookShareLoader::getFacebookShareBundleByTarget(
    const std::string& targetKey) const {
    return table::findBy(shares_, &FacebookShareBundle::getTargetKey, targetKey);
}
