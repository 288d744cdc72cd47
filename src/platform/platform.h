#pragma once

#include <functional>
#include <string>

#include "core/device_locale.h"

// Facts and services of the device. Main thread only. Without a Java side, facts are empty and calls do nothing.

enum class ClientPlatformType { GOOGLE_ANDROID = 1, IOS = 2, ONE_STORE = 3, WINDOWS = 201, MAC = 202 };

/// A ClientPlatformType, as the server wants it.
int getPlatformType();
std::string getPlatformTypeName();
/// The device id.
std::string getPlatformId();

/// A fresh UUID.
std::string createInstantUniqueKey();
/// The key of this installation, made at first use and kept in the writable directory. It signs the player in, so
/// never log it. One key serves the whole run. A key file that the run read or wrote is told as a kept file
/// (`KeptFileHooks`), so that one removed or replaced during the run is written again.
std::string getInstantUniqueKey();

void vibrate();
void logCrashlytics(const std::string& text);
/// Whether another application's music is playing, which this platform cannot tell.
bool isPlayingOtherMusic();

/// The clipboard's text.
std::string pasteToClipboard();
bool copyToClipboard(const std::string& text);

// Each of these two is answered on a later frame; while one of its kind is waiting, with false at once.

/// Copies a picture of the writable directory into the photo album.
void saveFileToAlbum(const std::string& fileName, const std::string& albumName, std::function<void(bool ok)> callback);
void checkPermission(int kind, std::function<void(bool granted)> callback);

// The Java side's answers to them.
void endSaveFileToAlbum(bool ok);
void endCheckPermission(bool granted);
