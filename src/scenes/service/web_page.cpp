#include "scenes/service/web_page.h"

namespace {

constexpr char kPageFont[] = "fonts/JingDianZhongYuanJian.ttf";
constexpr int kOpaque = 255;

}  // namespace

engine::WebView* showWebPage(VLUiScene& scene, VLUiObject* area, const std::string& url) {
    if (!area) return nullptr;
    auto* view = engine::make<engine::WebView>(kPageFont);
    view->setContentSize(area->getBoxSize());
    view->setAnchorPoint({0.5f, 0.5f});
    view->load(url);
    view->setLoadedCallback([&scene] {
        scene.setVisible(true);
        scene.setOpacity(kOpaque);
    });
    area->addChild(view);
    return view;
}
