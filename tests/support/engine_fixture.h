#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/director.h"
#include "support/temp_game_dirs.h"

namespace engine {

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color3B color, std::ostream* out);
void PrintTo(Color4B color, std::ostream* out);

}  // namespace engine

/// A fresh engine without a window: an empty scene is running, the built resources can be read, and the writable
/// directory is a new, temporary one. Singletons and the engine are destroyed after the test.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(TempGameDirs::Assets assets = TempGameDirs::Assets::Built);
    ~EngineTest() override;

    static engine::Node* scene() { return engine::director().scene(); }
    /// Adds a node to the scene and hands it back.
    template <class T>
    static T* show(T* node) {
        scene()->addChild(node);
        return node;
    }

    /// Frames of 1/60 s.
    static void step(int frames = 1);
    static void wait(float seconds);

    /// Each takes a frame for every stage of the touch.
    static void tap(engine::Vec2 point);
    static void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    static void hitKey(engine::Key key);

    /// Rasterises the scene and reads the pixel whose lower-left corner is that world point.
    static engine::Color3B pixelAt(int x, int y);
    static engine::Color3B pixelAt(const engine::Image& frame, int x, int y);
    /// Writes the scene as a PNG, for a look at it.
    static void saveSnapshot(const std::string& path);
    /// A node that adds its number to `drawn` whenever a frame draws it.
    static engine::Node* drawnMark(std::vector<int>& drawn, int number);
    /// Works out the pictures of one frame of the scene, without rasterising them.
    static void drawFrame();

    static engine::TexturePtr plainTexture(int width, int height, engine::Color4B color);

    /// Whether no channel differs by more than the tolerance.
    static testing::AssertionResult looksLike(engine::Color3B actual, engine::Color3B expected, int tolerance = 2);

    TempGameDirs dirs_;
};
