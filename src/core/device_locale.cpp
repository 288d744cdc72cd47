/*
 * Both functions ask the same Java class and pass its answer on unchanged.
 */
#include "core/device_locale.h"

#include "core/java_side.h"

std::string getPlatformLanguage() {
    return callJniStringMethod("ostrav/Platform", "getPlatformLanguage");
}

std::string getPlatformCountry() {
    return callJniStringMethod("ostrav/Platform", "getPlatformCountry");
}
