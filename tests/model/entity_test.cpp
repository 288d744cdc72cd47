/*
 * Checks which fields of an entity go into a save, into a copy, and back from a save.
 */
#include <gtest/gtest.h>

#include "model/entity.h"

namespace {

struct Toy : Entity {
    std::string getDescription() const override { return {}; }
    std::weak_ordering compareTo(const Comparable&) const override { return std::weak_ordering::equivalent; }
};

TEST(EntityTest, SavesOnlyItsKeycodeAndCopiesOnlyItsLooks) {
    Toy ball;
    ball.setKeycode("ball");
    ball.setName("Ball");
    ball.setCount(3);
    Json saved = Json::object({{"Old", 1}});
    ball.saveToJson(saved);
    // Saving replaces the whole object, so the old entry is gone.
    EXPECT_EQ(saved.toString(), R"({"Keycode":"ball"})");

    Toy copy;
    copy.copyFrom(&ball);
    EXPECT_EQ(copy.getFullName(), "Ball");
    EXPECT_EQ(copy.getKeycode(), "");
    EXPECT_EQ(copy.getCount(), 0);

    copy.loadFromJson(saved);
    // A keycode that is not text is ignored, and the one loaded before stays.
    copy.loadFromJson(Json::object({{"Keycode", 7}}));
    EXPECT_EQ(copy.getKeycode(), "ball");
    EXPECT_EQ(copy.getComponentByType(ComponentType{1}), nullptr);
}

}  // namespace
