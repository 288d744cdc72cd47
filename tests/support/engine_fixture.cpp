/*
 * Gives tests a running engine with an empty scene, and ways to let time pass, send input and look
 * at the picture. The fixture has no loop of its own: frames go by through step(), and the input
 * helpers call it after each change so that the scene gets to react. The printers make failed
 * comparisons of engine values readable.
 */
#include "support/engine_fixture.h"

#include <cstdlib>

#include "core/singleton.h"
#include "engine/files.h"
#include "engine/layer.h"
#include "engine/renderer.h"

using namespace engine;

// GoogleTest finds these printers by argument-dependent lookup, so they have to be in the
// namespace of the types they print.
void engine::PrintTo(Vec2 point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

void engine::PrintTo(Size size, std::ostream* out) {
    *out << size.width << " by " << size.height;
}

void engine::PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}

void engine::PrintTo(Color3B color, std::ostream* out) {
    *out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ")";
}

void engine::PrintTo(Color4B color, std::ostream* out) {
    *out << testing::PrintToString(color.rgb()) << " with alpha " << +color.a;
}

EngineTest::EngineTest(TempGameDirs::Assets assets) : dirs_(assets) {
    director().runScene(make<Layer>());
}

EngineTest::~EngineTest() {
    destroyAllSingletons();
    shutDown();
}

void EngineTest::step(int frames) {
    for (int i = 0; i < frames; ++i) director().step();
}

void EngineTest::wait(float seconds) {
    // Rounds to the nearest frame, because a quotient such as 29.9999 would otherwise lose one:
    // half a second at 60 frames a second is 30 steps.
    step(static_cast<int>(std::lround(seconds / director().frameInterval())));
}

void EngineTest::tap(Vec2 point) {
    drag(point, point, 0);
}

// Takes `frames` + 2 steps: one after the press, one for each move and one after the release. Four
// frames from 0 to 100 pass 25, 50, 75 and 100. With 0 frames the loop and its division are
// skipped, which is how tap() uses it.
void EngineTest::drag(Vec2 from, Vec2 to, int frames) {
    director().input().beginTouch({0, from});
    step();
    for (int i = 1; i <= frames; ++i) {
        director().input().moveTouch({0, from + (to - from) * static_cast<float>(i) / static_cast<float>(frames)});
        step();
    }
    director().input().endTouch({0, to});
    step();
}

void EngineTest::hitKey(Key key) {
    director().input().pressKey(key);
    // The frame between press and release lets the scene see the key held down.
    step();
    director().input().releaseKey(key);
    step();
}

Color3B EngineTest::pixelAt(int x, int y) {
    // Takes a new snapshot for each call; to check several pixels of one picture, take it once and
    // use the overload below.
    return pixelAt(director().snapshot(), x, y);
}

Color3B EngineTest::pixelAt(const Image& frame, int x, int y) {
    // Points count from the bottom and image rows from the top: in a frame 100 high, y = 0 reads
    // row 99.
    return frame.at(x, frame.height - 1 - y).rgb();
}

void EngineTest::saveSnapshot(const std::string& path) {
    EXPECT_TRUE(writeFile(path, director().snapshot().encodePng()));
}

namespace {

// Notes its number when it is drawn, so the list shows the drawing order. It holds only a
// reference, so the list must outlive the node.
class DrawnMark : public Node {
public:
    DrawnMark(std::vector<int>& drawn, int number) : drawn_(drawn), number_(number) {}

protected:
    void draw(Renderer&, const DrawState&) override { drawn_.push_back(number_); }

private:
    std::vector<int>& drawn_;
    int number_;
};

}  // namespace

Node* EngineTest::drawnMark(std::vector<int>& drawn, int number) {
    return make<DrawnMark>(drawn, number);
}

void EngineTest::drawFrame() {
    Renderer renderer;
    director().drawScene(renderer, 1);
}

TexturePtr EngineTest::plainTexture(int width, int height, Color4B color) {
    return std::make_shared<Texture>(Image::filled(width, height, color));
}

testing::AssertionResult EngineTest::looksLike(Color3B actual, Color3B expected, int tolerance) {
    // The channel that is furthest off decides: (100, 100, 100) against (103, 98, 100) differs by
    // 3 and passes with a tolerance of 3.
    const int difference =
        std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)});
    if (difference <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                       << testing::PrintToString(expected);
}
