#pragma once

#include <string>

#include "core/singleton.h"

class VLUiScene;

// What the hotel and its two copy popups all show of the copy machine.

/// A finished copy still runs, until its dogs are taken out.
bool isCopyRunning();
/// One second later than the machine looks done: its time must have fallen below zero.
bool isCopyResultDue();
/// From 0 to 1. A copy that takes no time is complete.
float copyProgressRate();

/// The pose in which a dog sits in the machine.
std::string copyPictureOf(const std::string& dogKeycode);
/// Floats the text of that key over one of the machine's popups.
void showCopyMessage(const VLUiScene& popup, const std::string& textKey);

/// Fires once a second, and never twice in a frame.
class SecondClock {
public:
    bool tick(float dt);

private:
    float seconds_ = 0;
};

/// These keep their beat from one opening of their scenes to the next.
struct CopyClocks : Singleton<CopyClocks> {
    SecondClock machineLookTime;
    SecondClock copyCheckTime;
};
