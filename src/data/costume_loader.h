#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define COSTUME_FIELDS(FIELD, MEMBER)                                                                  \
    FIELD(std::string, Keycode, "keycode")                                                             \
    FIELD(long long, Level, "level")                                                                   \
    FIELD(std::string, CostItem, "exchange_item") /* a money, or the id of the costume's own pieces */ \
    FIELD(long long, CostValue, "exchange_item_amount")                                                \
    MEMBER(CostumeType, Type, "type")

/// The costume of one set for the dog of one level.
class CostumeBundle : public Bundle {
    RECORD_FIELDS(COSTUME_FIELDS)
};

/// The costume table. A lookup that misses answers null.
class CostumeLoader : public Singleton<CostumeLoader> {
public:
    CostumeLoader();

    void loadDogData();
    void parseDogData(const Json& rows);

    const RowsByKeycode<CostumeBundle>& getCostumeBundles() const { return costumes_; }
    std::shared_ptr<CostumeBundle> getCostumeBundleKey(const std::string& keycode) const;
    std::shared_ptr<CostumeBundle> getCostumeBundle(CostumeType type, int level) const;
    /// The set of the first costume that is paid with the item; `plain` when none is.
    CostumeType getCostumeType(const std::string& itemId) const;

private:
    RowsByKeycode<CostumeBundle> costumes_;
};
