#pragma once

#include <span>

#include "scenes/stroll/stroll_scene.h"

/// Base of the three screens that open over the stroll's menu, and whose tabs lead from one to another.
/// A screen's own tab closes it.
class StrollSideScene : public VLUiScene {
public:
    /// The stroll's menu and all three screens call their buttons alike.
    struct Tab {
        const char* button;
        const char* keycode;
    };

    static std::span<const Tab> tabs();
    static void open(const Tab& tab, VLUiScene* stroll);

    bool initialize() override;
    /// Keeps none for a scene that is no stroll.
    void setStrollScene(VLUiScene* scene) { strollScene_ = dynamic_cast<VLUiSceneStroll*>(scene); }

protected:
    VLUiSceneStroll* strollScene() const { return strollScene_.get(); }
    void redrawStrollMoney() const;
    /// While false, the tabs and the close button do nothing.
    virtual bool canLeave() const { return true; }

private:
    void setButtons();

    engine::Weak<VLUiSceneStroll> strollScene_;
};
