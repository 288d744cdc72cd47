/*
 * Puts a linked picture into one of the scene's objects. `setBanner` first stores the addresses
 * and binds the link; the picture then comes either from a packaged file at once or from an HTTP
 * reply later. Both ways end in `showImage`, which decodes the bytes and adds the sprite. If the
 * picture fails on the way, the object simply goes without it and the link stays bound.
 */
#include "scenes/shared/banner_scene.h"

#include "core/settings.h"
#include "engine/files.h"
#include "net/http_client.h"
#include "nodes/sprite_advance.h"
#include "ui/content_common.h"

using vell_network::HttpClientAdvance;
using vell_network::HttpRequestAdvance;
using vell_network::HttpResponseAdvance;

namespace {

constexpr int kBannerKinds = 3;

}  // namespace

bool VLUiSceneBanner::initialize() {
    banner_ = {};
    return true;
}

void VLUiSceneBanner::setBanner(VLUiObject* object, int kind) {
    // The range is tested before the index is formed: kind 2 reads `banners[1]`, while 0 or 4
    // gives an empty setting instead of a read out of bounds.
    const BannerSetting banner = kind >= 1 && kind <= kBannerKinds ? settings().banners[kind - 1] : BannerSetting{};
    setBanner(object, banner.imageUrl, banner.linkUrl);
}

void VLUiSceneBanner::setBanner(VLUiObject* object, const std::string& imageUrl, const std::string& linkUrl) {
    if (!object) return;
    imageUrl_ = imageUrl;
    linkUrl_ = linkUrl;
    banner_ = object;
    banner_.onTap([this] { VLUiContentCommon::openURL(linkUrl_); });
    if (engine::isAssetAddress(imageUrl_)) {
        // A file that cannot be read is passed on as empty bytes, which leaves the failure to the
        // decoding check.
        showImage(engine::readFile(imageUrl_).value_or(Bytes{}));
    } else {
        requestImage();
    }
}

void VLUiSceneBanner::requestImage() {
    HttpRequestAdvance request;
    request.type = HttpRequestAdvance::Type::Post;
    request.url = imageUrl_;
    request.tag = "banner";
    request.callback = guarded(std::bind_front(&VLUiSceneBanner::onRequestImgCompleted, this));
    // A slow picture host must not hold up the game server's replies, which come in the order of sending.
    HttpClientAdvance::getInstance()->sendImmediate(std::move(request));
}

void VLUiSceneBanner::onRequestImgCompleted(HttpClientAdvance&, const HttpResponseAdvance& response) {
    if (response.succeeded) showImage(response.data);
}

void VLUiSceneBanner::showImage(const Bytes& file) {
    std::optional<engine::Image> image = engine::Image::decode(file);
    if (!banner_ || !image) return;
    SpriteAdvance* sprite = SpriteAdvance::create(std::make_shared<engine::Texture>(std::move(*image)));
    banner_.get()->addChild(sprite);
    // The touch area takes the size of the picture, which is not known before decoding.
    banner_.get()->setTouchRect({{}, sprite->getContentSize()});
}
