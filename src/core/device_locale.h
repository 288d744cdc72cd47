#pragma once

#include <string>

// The device's locale as the Java side words it, asked afresh each time; empty when there is no Java side.

/// Such as "ko".
std::string getPlatformLanguage();
/// Such as "KR".
std::string getPlatformCountry();
