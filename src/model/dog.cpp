#include "model/dog.h"

#include "core/random.h"

namespace {

constexpr int kFieldLeft = 50;
constexpr int kFieldRight = 590;
constexpr int kFieldBottom = 295;
constexpr int kFieldTop = 731;

}  // namespace

void DogMotion::placeAtRandom() {
    setPosX(vell_util::getRandomInt(kFieldLeft, kFieldRight));
    setPosY(vell_util::getRandomInt(kFieldBottom, kFieldTop));
}
