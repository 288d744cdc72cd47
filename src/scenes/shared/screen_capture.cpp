/*
 * Hides the top effect layer until the capture answers, and shows it again before `done` runs. The
 * weak pointer covers a layer that is destroyed in between.
 */
#include "scenes/shared/screen_capture.h"

#include "engine/director.h"
#include "ui/ui_manager.h"

void captureScreen(const std::string& fileName, std::function<void(bool succeeded)> done) {
    const engine::Weak<VellNode> effects(uiManager().getTopEffectLayer());
    if (effects) effects->setVisible(false);
    engine::director().captureToFile(fileName, [effects, done = std::move(done)](bool succeeded, const std::string&) {
        if (effects) effects->setVisible(true);
        done(succeeded);
    });
}
