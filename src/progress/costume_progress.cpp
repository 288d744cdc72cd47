/*
 * Builds the costume list from the table and keeps an owned and a worn flag on each entry. The
 * list is empty until `initalize` runs, so that must come before any lookup. A costume's cost type
 * decides how it is gained: it names a currency, "none", or a money id whose balance counts the
 * costume's pieces. `checkPieceDone` turns a sufficient balance into ownership, and both random
 * draws reach it through `drawIncomplete`, so a draw can change what is owned. Nothing here spends
 * money or saves.
 */
#include "progress/costume_progress.h"

#include <algorithm>
#include <vector>

#include "core/random.h"
#include "data/costume_loader.h"
#include "model/dog_manager.h"
#include "model/game_money.h"

namespace {

bool isSoldInShop(const CostumeData& costume) {
    return costume.getCostType() == money::kPoop || costume.getCostType() == money::kFootPrints;
}

// Bones and tins are currencies but not shop prices. A costume that costs them can therefore still
// be drawn while it is closed, yet a balance of bones or tins does not open it.
bool isPricedInMoney(const CostumeData& costume) {
    return isSoldInShop(costume) || costume.getCostType() == money::kBones || costume.getCostType() == money::kTins;
}

// The level limit keeps out costumes for dogs that the player has not reached yet.
bool canWinPiece(const CostumeData& costume, int topLevel) {
    return costume.getLevel() <= topLevel && costume.getCostType() != money::kNone && !isSoldInShop(costume);
}

// The owned and worn flags are not taken from the row; `setDefaultCostume` sets them for the plain
// costumes afterwards.
std::shared_ptr<CostumeData> makeCostume(const CostumeBundle& row) {
    auto costume = std::make_shared<CostumeData>();
    costume->setKeyCode(row.getKeycode());
    costume->setLevel(static_cast<int>(row.getLevel()));
    costume->setType(row.Type);
    costume->setCostType(row.getCostItem());
    costume->setCostValue(row.getCostValue());
    return costume;
}

}  // namespace

bool CostumeData::isMadeOfPieces() const {
    return getCostType() != money::kNone && !isPricedInMoney(*this);
}

void CostumeProgress::initalize() {
    list_.clear();
    int position = 0;
    for (const auto& [keycode, row] : CostumeLoader::getInstance()->getCostumeBundles()) {
        // The increment comes first, so the first row gets position 1.
        list_[++position] = makeCostume(*row);
    }
    setDefaultCostume();
}

// Needs a filled list. It leaves the flags of the other sets as they are, so on a list in use it
// does not undress them.
void CostumeProgress::setDefaultCostume() {
    for (const auto& [position, costume] : list_) {
        if (costume->getType() != CostumeType::plain) continue;
        costume->setIsOpen(true);
        costume->setIsEquip(true);
    }
}

// Searches in table order and answers the first match. The list shares ownership of the costume,
// so the pointer should not be kept across `initalize` or `setCostume`, which can free it.
CostumeData* CostumeProgress::find(CostumeType type, int level) const {
    for (const auto& [position, costume] : list_) {
        if (costume->getType() == type && costume->getLevel() == level) return costume.get();
    }
    return nullptr;
}

bool CostumeProgress::getIsOpen(CostumeType type, int level) const {
    const CostumeData* costume = find(type, level);
    return costume && costume->getIsOpen();
}

bool CostumeProgress::getIsEquip(CostumeType type, int level) const {
    const CostumeData* costume = find(type, level);
    return costume && costume->getIsEquip();
}

std::string CostumeProgress::getCostType(CostumeType type, int level) const {
    const CostumeData* costume = find(type, level);
    return costume ? costume->getCostType() : money::kNone;
}

std::int64_t CostumeProgress::getCostValue(CostumeType type, int level) const {
    const CostumeData* costume = find(type, level);
    return costume ? costume->getCostValue() : 0;
}

CostumeType CostumeProgress::getEquipCostumeType(int level) const {
    for (const auto& [position, costume] : list_) {
        if (costume->getLevel() == level && costume->getIsEquip()) return costume->getType();
    }
    // A level with nothing worn counts as dressed in the plain set.
    return CostumeType::plain;
}

void CostumeProgress::openCostume(CostumeType type, int level) {
    if (CostumeData* costume = find(type, level)) costume->setIsOpen(true);
}

void CostumeProgress::equipCostume(CostumeType type, int level) {
    for (const auto& [position, costume] : list_) {
        // Dressing one set and undressing the others happens in the same pass, so two sets are not
        // left worn on one level.
        if (costume->getLevel() == level) costume->setIsEquip(costume->getType() == type);
    }
}

// The list takes over the caller's object itself, not a copy of its fields, so later changes to
// that object show in the list. An unknown keycode changes nothing. `costume` must not be null.
void CostumeProgress::setCostume(const std::shared_ptr<CostumeData>& costume) {
    for (auto& [position, held] : list_) {
        if (held->getKeyCode() == costume->getKeyCode()) held = costume;
    }
}

bool CostumeProgress::checkPieceDone(CostumeType type, int level) {
    CostumeData* costume = find(type, level);
    if (!costume) return false;
    // Money prices are left out, since otherwise merely holding enough bones would open a costume.
    // An owned costume skips the count and stays owned even if its pieces drop later.
    if (!costume->getIsOpen() && !isPricedInMoney(*costume)) {
        const std::int64_t pieces = GameMoneyController::getInstance()->getCurrentValue(costume->getCostType());
        // With a cost of 10, 9 pieces leave it closed and 10 open it. The pieces are not used up.
        costume->setIsOpen(pieces >= costume->getCostValue());
    }
    return costume->getIsOpen();
}

void CostumeProgress::checkCostumeCollect() {
    // The answers are ignored; the call is made for its effect of opening completed costumes.
    for (const auto& [position, costume] : list_) checkPieceDone(costume->getType(), costume->getLevel());
}

// This only looks and opens nothing, so a costume whose pieces are complete but which is still
// closed counts as winnable until `checkCostumeCollect` or `checkPieceDone` has opened it.
bool CostumeProgress::checkGetCostumePiece() const {
    const int topLevel = DogManager::getInstance()->getMaxLevel();
    return std::ranges::any_of(
        list_, [&](const auto& entry) { return !entry.second->getIsOpen() && canWinPiece(*entry.second, topLevel); });
}

// The cost type plays no part, so costumes sold in the shop are counted too.
int CostumeProgress::getCanRewardCostumeCount(CostumeType type, int level) const {
    int count = 0;
    for (const auto& [position, costume] : list_) {
        if (costume->getType() == type && costume->getLevel() <= level && !costume->getIsOpen()) ++count;
    }
    return count;
}

std::shared_ptr<CostumeData> CostumeProgress::getAnyRandCostumePiece() {
    const int topLevel = DogManager::getInstance()->getMaxLevel();
    return drawIncomplete([&](const CostumeData& costume) { return canWinPiece(costume, topLevel); });
}

std::shared_ptr<CostumeData> CostumeProgress::getRandCostumePiece(CostumeType type, int maxLevel) {
    return drawIncomplete([&](const CostumeData& costume) {
        // Here the caller sets the level limit in place of the player's top level, and a cost of
        // "none" does not rule a costume out.
        return costume.getType() == type && costume.getLevel() <= maxLevel && !isSoldInShop(costume);
    });
}

std::shared_ptr<CostumeData> CostumeProgress::drawIncomplete(
    const std::function<bool(const CostumeData&)>& isEligible) {
    std::vector<std::shared_ptr<CostumeData>> candidates;
    for (const auto& [position, costume] : list_) {
        // Eligibility is tested first, so costumes outside the draw are not opened as a side
        // effect.
        if (isEligible(*costume) && !checkPieceDone(costume->getType(), costume->getLevel())) {
            candidates.push_back(costume);
        }
    }
    // The number counts from 1, hence the subtraction below: with three candidates, 3 picks the
    // one at index 2. Each costume is listed once, so the number of missing pieces does not change
    // its chance.
    const int number = vell_util::getRandomInt(1, static_cast<int>(candidates.size()));
    return candidates.empty() ? nullptr : candidates[number - 1];
}
