#pragma once

#include <cstdint>
#include <functional>

class VLUiScene;

/// What the two shops that sell a draw, of a story or of a costume piece, do alike. Each takes a video or poop for
/// it, has a dog for a keeper, and calls its objects as the other does.
namespace draw_shop {

inline constexpr int kPoopPrice = 50;

/// Draws the video's button, with the wait if `elapsedSeconds` since the last video do not exceed the cool time.
/// The command runs only if they did.
void drawVideoButton(const VLUiScene& shop, std::int64_t elapsedSeconds, std::int64_t coolSeconds,
                     std::function<void()> command);

/// Shows one of the keeper's two frames, of those in which it runs or of those in which it rests.
void drawKeeper(const VLUiScene& shop, bool isRunning, bool isFirstFrame);

/// The key of the text that says that the player is short of the price; null when not.
const char* poopShortage();
/// Asks whether to spend the price. The command closes the question itself.
void askToSpendPoop(std::function<void()> command);
/// Takes the price, and logs it for that reason.
void spendPoop(const char* logReason);

void refuse(const VLUiScene& shop, const char* textKey);

/// Plays the draw's animation and its sound. `onEnd` is called even if the animation is missing, since the draw has
/// been paid for.
void playEffect(VLUiScene& shop, std::function<void()> onEnd);

}  // namespace draw_shop
