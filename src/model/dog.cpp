/*
 * Picks random whole points within a fixed rectangle of the field and places dogs on them.
 */
#include "model/dog.h"

#include "core/random.h"

namespace {

constexpr int kFieldLeft = 50;
constexpr int kFieldRight = 590;
constexpr int kFieldBottom = 295;
constexpr int kFieldTop = 731;

}  // namespace

engine::Vec2 randomFieldPoint() {
    const int x = vell_util::getRandomInt(kFieldLeft, kFieldRight);
    const int y = vell_util::getRandomInt(kFieldBottom, kFieldTop);
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Changes the position alone; the walk target and the flags keep their values.
void DogMotion::placeAtRandom() {
    const engine::Vec2 point = randomFieldPoint();
    setPosX(point.x);
    setPosY(point.y);
}
