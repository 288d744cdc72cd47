/*
 * Pins the random helpers to the lrand48 sequence and the angle helpers to their rounding and
 * their value of pi.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "core/angles.h"
#include "core/random.h"

using namespace vell_util;

TEST(Random, FollowsTheSystemGeneratorFromItsSeed) {
    seedRandom(1'700'000'000);
    srand48(1'700'000'000);
    for (int draw = 0; draw < 50; ++draw) {
        // The limits come as maximum, then minimum. One draw per call keeps both generators in
        // step.
        ASSERT_EQ(getRandomInt(8, 1), 1 + lrand48() % 8);
        ASSERT_EQ(getLottoHundredRate(30), lrand48() % 100 < 30);
        ASSERT_EQ(getRandomFloat(5, 2), static_cast<float>(lrand48() % 32768) * 3 / 32767 + 2);
    }
}

TEST(Random, IncludesBothEndsOfAnySpan) {
    seedRandom(1);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(getRandomInt(-2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0}));
    // This span has 2^32 values, one more than 32 bits can count.
    EXPECT_NE(getRandomInt(INT32_MIN, INT32_MAX), getRandomInt(INT32_MIN, INT32_MAX));
}

TEST(Angles, SinesAreInThousandths) {
    const std::pair<int, int> cases[] = {{2, 35}, {88, 999}, {89, 1000}, {150, 500}, {-30, -500}, {450, 1000}};
    for (const auto& [degrees, sine] : cases) EXPECT_EQ(Sin(degrees), sine) << degrees;
    EXPECT_EQ(Cos(180), -1000);
}

TEST(Angles, DirectionsUseTheRoughPi) {
    // With pi as 3.14, the cosine of 1.57 is about 0.000796, and a hundred times that is 0.0796.
    EXPECT_NEAR(getDirectionPointTo360(90, 100).x, 0.0796, 0.0001);
    EXPECT_EQ(getPointDirection({1, 1}, {1, 2}), 90);
    EXPECT_EQ(getPointDirection({0, 0}, {0, -1}), 270);
    EXPECT_EQ(getPointDirection({0, 0}, {1, -0.001f}), 0);
}
