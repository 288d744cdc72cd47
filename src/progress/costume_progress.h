#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/property.h"
#include "core/singleton.h"
#include "data/kinds.h"

/// The costume of one set for the dogs of one level.
class CostumeData {
public:
    PROPERTY(std::string, KeyCode);
    PROPERTY(int, Level);
    PROPERTY(CostumeType, Type);
    PROPERTY(std::string, CostType);  ///< A game money, "none", or the money id that counts its pieces.
    PROPERTY(std::int64_t, CostValue);
    PROPERTY(bool, IsEquip);
    PROPERTY(bool, IsOpen);  ///< Owned.

    /// Whether its cost money counts its own pieces, and is no currency.
    bool isMadeOfPieces() const;
};

/// Which costumes the player owns and which are worn. Callers save the stroll record.
/// A set and level that name no costume read as false, 0 or "none", and change nothing.
class CostumeProgress : public Singleton<CostumeProgress> {
public:
    /// By position in the costume table, from 1.
    using List = std::map<int, std::shared_ptr<CostumeData>>;

    static constexpr int kAdCoolTimeSeconds = 10800;

    /// Builds the list, which is empty until then, with only the plain costumes owned and worn.
    void initalize();
    void setDefaultCostume();

    const List& getList() const { return list_; }

    /// Null when there is none.
    CostumeData* find(CostumeType type, int level) const;

    bool getIsOpen(CostumeType type, int level) const;
    bool getIsEquip(CostumeType type, int level) const;
    std::string getCostType(CostumeType type, int level) const;
    std::int64_t getCostValue(CostumeType type, int level) const;
    CostumeType getEquipCostumeType(int level) const;

    void openCostume(CostumeType type, int level);

    /// Dresses the level in that set, owned or not.
    void equipCostume(CostumeType type, int level);

    /// Replaces the costume of the same keycode.
    void setCostume(const std::shared_ptr<CostumeData>& costume);

    /// Whether the costume is owned, after opening it if all its pieces are held.
    bool checkPieceDone(CostumeType type, int level);
    void checkCostumeCollect();

    /// Whether a piece can still be won for some level that the player has reached.
    bool checkGetCostumePiece() const;

    /// How many costumes of the set, up to that level, are not owned yet.
    int getCanRewardCostumeCount(CostumeType type, int level) const;

    /// Draw a costume that still lacks pieces; empty when there is none. Complete ones are opened on the way.
    std::shared_ptr<CostumeData> getAnyRandCostumePiece();
    std::shared_ptr<CostumeData> getRandCostumePiece(CostumeType type, int maxLevel);

    /// When the shop's video was last watched, in Unix seconds of the server clock.
    std::int64_t costumeAdTime = 0;

private:
    std::shared_ptr<CostumeData> drawIncomplete(const std::function<bool(const CostumeData&)>& isEligible);

    List list_;
};
