#include "engine/host.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/files.h"

namespace engine {

bool Host::openUrl(const std::string& url) {
    if (isAssetAddress(url)) return isFileExist(url) && launchBrowser("file://" + fullPathForFilename(url));
    // Addresses can come from a server; any other scheme could start any program of the desktop.
    constexpr std::array<std::string_view, 4> kSchemes{"http://", "https://", "mailto:", "file://"};
    const auto begins = [&](std::string_view scheme) { return url.starts_with(scheme); };
    return std::ranges::any_of(kSchemes, begins) && launchBrowser(url);
}

bool Host::launchBrowser(const std::string& url) {
    openedUrls_.push_back(url);
    return true;
}

}  // namespace engine
