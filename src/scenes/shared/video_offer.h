#pragma once

#include <functional>

class VLUiScene;

/// What sets one reward video apart from the others. The scene that offered it may be gone by the time these run, so
/// they capture values only, pay and save first, and look up with `findScene` whatever they want to redraw.
struct VideoOffer {
    std::function<void()> pay;         ///< Once, when a video that has opened closes. It also logs the view.
    std::function<void()> onOpened{};  ///< The video covers the screen.
    std::function<void()> onUnpaid{};  ///< It closed without having opened.
};

/// Starts a reward video, whether or not the player has an account.
void playRewardVideo(VideoOffer offer);

/// Whether the player has a server account.
bool hasAccount();

/// `hasAccount`, for an action that needs one. Without, the offline message is pushed, and `replaced`, if given, is
/// removed at the next update.
bool requireAccount(VLUiScene* replaced = nullptr);
