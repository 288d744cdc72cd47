/*
 * Checks that a singleton can be reached during its own construction and is rebuilt after
 * destruction.
 */
#include <gtest/gtest.h>

#include "core/singleton.h"

namespace {

struct Counter : Singleton<Counter> {
    // The instance must be registered before this body runs, or the call would construct without
    // end.
    Counter() { getInstance()->count = 1; }
    int count = 0;
};

TEST(Singleton, IsReachableFromItsOwnConstructorAndStartsAfreshOnceDestroyed) {
    EXPECT_EQ(Counter::getInstance()->count++, 1);
    EXPECT_EQ(Counter::getInstance()->count, 2);

    destroyAllSingletons();
    EXPECT_FALSE(Counter::hasInstance());
    EXPECT_EQ(Counter::getInstance()->count, 1);
}

}  // namespace
