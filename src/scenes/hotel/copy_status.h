#pragma once

#include <string>

#include "core/singleton.h"

class VLUiScene;

// What the hotel, its two copy popups and the yard's hotel button show of the copy machine.

/// A finished copy still runs, until its dogs are taken out.
bool isCopyRunning();
/// Its time is up, and the machine looks done.
bool isCopyDone();
/// A second after `isCopyDone`: its time must have fallen below zero.
bool isCopyResultDue();
/// From 0 to 1. A copy that takes no time is complete.
float copyProgressRate();

/// The pose in which a dog sits in the machine.
std::string copyPictureOf(const std::string& dogKeycode);
/// Floats the text of that key over one of the machine's popups.
void showCopyMessage(const VLUiScene& popup, const std::string& textKey);

/// These keep their beat from one opening of their scenes to the next.
struct CopyClocks : Singleton<CopyClocks> {
    static constexpr float kCheckSeconds = 1;

    float machineLookTime = 0;
    float copyCheckTime = 0;
    float hotelBlinkTime = 0;
};
