#pragma once

/// The paths of the Java classes whose static methods the game calls.
namespace java_class {

constexpr const char* kActivity = "com/mosk/quillmere/AppActivity";
constexpr const char* kPlatform = "ostrav/Platform";
constexpr const char* kClipboard = "ostrav/OVClipboard";
constexpr const char* kAdmob = "ostrav/VLAdmob";
constexpr const char* kMobi = "ostrav/OVMobi";
constexpr const char* kFacebook = "ostrav/Facebook";
constexpr const char* kInstagram = "ostrav/Instagram";
constexpr const char* kTwitter = "ostrav/OVTwitter";
constexpr const char* kWeibo = "ostrav/OVWeibo";

}  // namespace java_class
