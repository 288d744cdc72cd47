/*
 * Plays random moves. For each one, makeMove() rolls a kind, gathers the points it may aim at from
 * the scene as it is at that moment, and passes the touch, wait or key to the game. All chance
 * comes from dice_ through roll(), so adding, removing or reordering a roll changes every move
 * that follows for a given seed.
 */
#include "drive/monkey.h"

#include "app/registries.h"
#include "drive/ui_inspector.h"
#include "model/dog_manager.h"
#include "ui/ui_manager.h"

using engine::Vec2;

namespace drive {
namespace {

// Of the 15 entries in kMoves, TapButton has 8, DragDog 2 and the others one each, so about every
// second move taps a button.
enum class Move { TapButton, TapDog, TapAnywhere, DragDog, DragAnywhere, Wait, BackKey };

/// A move comes as often as it is listed.
constexpr Move kMoves[] = {
    Move::TapButton, Move::TapButton, Move::TapButton,   Move::TapButton,    Move::TapButton,
    Move::TapButton, Move::TapButton, Move::TapButton,   Move::TapDog,       Move::DragDog,
    Move::DragDog,   Move::Wait,      Move::TapAnywhere, Move::DragAnywhere, Move::BackKey,
};

constexpr int kLongestWaitFrames = 120;

std::vector<Vec2> buttonPoints() {
    std::vector<Vec2> points;
    const VLUiScene* top = uiManager().getTopScene();
    if (!top) return points;
    for (const VLUiObject* button : ui_inspector::tappableObjects(*top)) {
        if (const std::optional<Vec2> point = ui_inspector::tapPoint(*button)) points.push_back(*point);
    }
    return points;
}

std::vector<Vec2> dogPoints() {
    const auto* dogs = DogManager::getInstance();
    std::vector<Vec2> points;
    for (const auto& [id, dog] : uiManager().isScene("scene_hotel") ? dogs->getHotelDogList() : dogs->getDogList()) {
        points.push_back({static_cast<float>(dog->getPosX()), static_cast<float>(dog->getPosY())});
    }
    return points;
}

// Asks the top scene what a touch at the point would hit, so an exit button covered by something
// else does not count.
bool wouldQuit(Vec2 point) {
    const VLUiScene* top = uiManager().getTopScene();
    const VLUiObject* target = top ? top->findTouchTarget(point) : nullptr;
    return target && target->getBaseData().command == kExitGameCommand;
}

}  // namespace

void Monkey::play(std::int64_t moves) {
    for (; moves > 0; --moves) makeMove();
}

void Monkey::makeMove() {
    switch (const Move move = kMoves[roll(std::size(kMoves))]) {
        case Move::TapButton: return tap(anyOf(buttonPoints()));
        case Move::TapDog: return tap(anyOf(dogPoints()));
        case Move::TapAnywhere: return tap(anywhere());
        case Move::DragDog:
        case Move::DragAnywhere: {
            // An empty list makes anyOf() pick from the whole view. DragAnywhere relies on that,
            // and DragDog falls back to it when there are no dogs.
            const std::vector<Vec2> aims = move == Move::DragDog ? dogPoints() : std::vector<Vec2>();
            // Drawn in its own statement, because the order in which call arguments are evaluated
            // is not fixed and the seed must give the same drag everywhere.
            const Vec2 from = anyOf(aims);
            return drag(from, anyOf(aims));
        }
        // From 1 to 120 frames, never none.
        case Move::Wait: return game_.step(static_cast<std::int64_t>(1 + roll(kLongestWaitFrames)));
        case Move::BackKey: return game_.hitKey(engine::Key::Back);
    }
}

void Monkey::tap(Vec2 point) {
    if (!wouldQuit(point)) game_.tap(point);
}

void Monkey::drag(Vec2 from, Vec2 to) {
    // Only the start is checked, as the touch goes down there.
    if (!wouldQuit(from)) game_.drag(from, to);
}

Vec2 Monkey::anywhere() {
    const auto along = [this](float length) { return static_cast<float>(roll(static_cast<std::size_t>(length))); };
    // Braces evaluate from left to right, so x is always rolled before y.
    return {along(engine::kViewSize.width), along(engine::kViewSize.height)};
}

Vec2 Monkey::anyOf(const std::vector<Vec2>& points) {
    // The empty case must not reach roll(), which would divide by zero.
    return points.empty() ? anywhere() : points[roll(points.size())];
}

}  // namespace drive
