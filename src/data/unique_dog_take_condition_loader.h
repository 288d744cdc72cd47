/*
 * Declares the record for one way of earning adoption points and the loader that holds all such
 * rows. The field list drives the record, and the loader fills its rows on construction, then
 * hands them out whole or by keycode.
 */
#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

// Each entry gives the C++ type, the member's name and the JSON key, so a renamed column in the
// table needs its quoted key changed here too.
#define UNIQUE_DOG_TAKE_CONDITION_FIELDS(FIELD, MEMBER)                                       \
    FIELD(std::string, Keycode, "keycode")                                                    \
    FIELD(int, Order, "order")                                                                \
    FIELD(std::string, ConditionType, "condition_type") /* "movie", or the money id to pay */ \
    FIELD(int, CostCount, "cost_count")                                                       \
    FIELD(int, RewardPoint, "reward_point")                                                   \
    FIELD(std::string, Icon, "icon")                                                          \
    FIELD(std::string, Description, "description")

/// A way of earning adoption points.
class UniqueDogTakeConditionBundle : public Bundle {
    RECORD_FIELDS(UNIQUE_DOG_TAKE_CONDITION_FIELDS)
};

/// The ways of earning adoption points. A lookup that misses answers null.
class UniqueDogTakeConditionLoader : public Singleton<UniqueDogTakeConditionLoader> {
public:
    UniqueDogTakeConditionLoader();

    void loadUniqueDogTakeConditionData();
    void parseUniqueDogTakeConditionData(const Json& rows);

    // Refers to the loader's own rows rather than a copy.
    const RowsByPosition<UniqueDogTakeConditionBundle>& getBundles() const { return conditions_; }
    std::shared_ptr<UniqueDogTakeConditionBundle> getBundle(const std::string& keycode) const;

private:
    RowsByPosition<UniqueDogTakeConditionBundle> conditions_;
};
