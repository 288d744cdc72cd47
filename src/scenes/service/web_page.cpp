#include "scenes/service/web_page.h"

#include "nodes/text_advance.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kOpaque = 255;

}  // namespace

engine::WebView* showWebPage(VLUiScene& scene, VLUiObject* area, const std::string& url) {
    if (!area) return nullptr;
    auto* view = engine::make<engine::WebView>(kGameFontPath);
    view->setContentSize(area->getBoxSize());
    view->setAnchorPoint({0.5f, 0.5f});
    view->load(url);
    view->setLoadedCallback([&scene] {
        scene.setVisible(true);
        scene.setOpacity(kOpaque);
    });
    // The view listens for touches by itself, and would otherwise take them from a popup that lies over it.
    view->setInputFilter([&scene] { return uiManager().getTopScene() == &scene; });
    area->addChild(view);
    return view;
}
