#pragma once

#include <string>

#include "engine/bytes.h"
#include "ui/ui_scene.h"

namespace vell_network {
class HttpClientAdvance;
struct HttpResponseAdvance;
}  // namespace vell_network

/// Base of the scenes that can carry a banner: a picture inside one of their objects, which opens a link when tapped.
class VLUiSceneBanner : public VLUiScene {
public:
    bool initialize() override;

    /// Kinds 1 to 3 are the first three banners of the settings; any other has neither a picture nor a link.
    void setBanner(VLUiObject* object, int kind);
    /// The link works at once. The picture, if it ever arrives, is added to the object and becomes its touch area.
    void setBanner(VLUiObject* object, const std::string& imageUrl, const std::string& linkUrl);

private:
    void requestImage();
    void onRequestImgCompleted(vell_network::HttpClientAdvance&, const vell_network::HttpResponseAdvance& response);
    void showImage(const Bytes& file);

    std::string imageUrl_;
    std::string linkUrl_;
    UiRef banner_;
};
