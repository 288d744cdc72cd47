#pragma once

#include "ui/essential_component.h"

/// The game's answers to the UI framework. It has no visible switches, red points, converted texts or letter box, so
/// for those the framework's harmless answers stand.
class UiEssentialComponent : public VLUiEssentialComponent {
public:
    engine::Node* getVisibleParent() override;
    /// Always deals with the key, so a layout's own back-key mode never applies.
    bool pressBackKey() override;
    /// Opens the quit prompt and saves everything, since its "quit" button saves nothing.
    void pushSceneByEndGame() override;
    void createTouchEffect(engine::Node* parent, engine::Vec2 position) override;
    void createSimpleLoading(engine::Node* parent) override;
};
