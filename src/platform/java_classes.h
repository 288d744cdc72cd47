#pragma once

/// The paths of the Java classes whose static methods the game calls.
namespace java_class {

constexpr char kActivity[] = "com/mosk/quillmere/AppActivity";
constexpr char kPlatform[] = "ostrav/Platform";
constexpr char kClipboard[] = "ostrav/OVClipboard";
constexpr char kAdmob[] = "ostrav/VLAdmob";
constexpr char kMobi[] = "ostrav/OVMobi";
constexpr char kFacebook[] = "ostrav/Facebook";
constexpr char kInstagram[] = "ostrav/Instagram";
constexpr char kTwitter[] = "ostrav/OVTwitter";
constexpr char kWeibo[] = "ostrav/OVWeibo";

}  // namespace java_class
