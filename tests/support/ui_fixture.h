#pragma once

#include <string>
#include <string_view>

#include "support/engine_fixture.h"
#include "ui/ui_manager.h"

/// The real UI manager on the built layouts, fed by the engine's input as in the game.
class UiTest : public EngineTest {
protected:
    UiTest();

    /// Pushes a scene and runs until it is ready.
    static VLUiScene* open(const std::string& keycode);
    /// Runs until no scene is coming or going, and the top one's objects are at rest.
    static void settle();

    /// An object of the top scene by its path; null when there is none.
    static VLUiObject* object(std::string_view path);
    static std::string textAt(std::string_view path);
    using EngineTest::tap;
    /// Taps an object of the top scene and settles. Fails the test when the object is absent, hidden or covered.
    static void tap(std::string_view path);
    /// The keycodes, bottom first, with blanks between them.
    static std::string stack();
};
