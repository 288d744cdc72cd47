#pragma once

#include <functional>

#include "platform/sdk/games_sdk.h"
#include "scenes/shared/banner_scene.h"

/// The settings, and the way to the post box, coupons, notices, terms, guides and the game services.
/// Its opener calls `setState` right after the push.
class VLUiSceneOption : public VLUiSceneBanner {
public:
    static constexpr char kKeycode[] = "scene_option_popup";

    /// Decides which guide the guide button opens.
    enum class Opener { Field = 0, Stroll = 1, Hotel = 2 };

    bool initialize() override;

    using VLUiScene::setState;
    /// For as long as the opener lives, its `redrawOptionRedDot` follows every count of the posts.
    template <class Scene>
    void setState(Opener kind, Scene* opener) {
        opener_ = kind;
        redrawOpener_ = opener->guarded([opener] { opener->redrawOptionRedDot(); });
    }

    /// Fetches the post list, and then shows how many posts wait.
    void redrawRedDot();

private:
    struct Switch;

    void setButtons();
    void bindSwitch(const Switch& option);
    void redrawSwitch(const Switch& option);
    void bindPopupButtons();
    void bindGameServiceButtons();
    void showGameServiceSheet(void (*show)(gpg::UICallback));
    void drawUserId();
    void drawPostCount();
    void openGuide();
    void openPostBox();
    void shareGame();

    Opener opener_ = Opener::Field;
    std::function<void()> redrawOpener_;
    bool postRequestPending_ = false;
};
