/*
 * Turns a value and its maximum into the fill of a bar and the text of a label. The setters only
 * store, so a redraw must follow before a change shows, while setBase stores and draws in one
 * call. The nodes are held weakly, and each redraw first tests that its node is there.
 */
#include "ui/simple_gauge.h"

#include "engine/format.h"
#include "model/saturate.h"
#include "nodes/dynamic_sprite_advance.h"
#include "nodes/shader_controller.h"
#include "nodes/text_advance.h"
#include "ui/ui_helper.h"

namespace {

std::string wholeNumber(double value) {
    return UiHelper::changeNumber(saturatedCast<std::int64_t>(value));
}

}  // namespace

void TUiSimpleGauge::setGaugeNode(DynamicSpriteAdvance* bar, TextAdvance* label) {
    bar_ = bar;
    label_ = label;
    if (bar) bar->setShader(ShaderController::getInstance()->createColorShaderNoMVP());
}

void TUiSimpleGauge::setBase(TextViewType type, double value, double maximum, DynamicSpriteAdvance* bar,
                             TextAdvance* label) {
    textViewType_ = type;
    value_ = value;
    maximum_ = maximum;
    // With only one node given, the earlier binding stays, and the redraw below goes to the node
    // bound before.
    if (bar && label) setGaugeNode(bar, label);
    if (bar) redrawGauge();
    if (label) redrawText();
}

float TUiSimpleGauge::rate() const {
    // A maximum of 0 would otherwise divide by zero.
    return maximum_ == 0 ? 0 : static_cast<float>(value_ / maximum_);
}

void TUiSimpleGauge::redrawGauge() {
    if (!bar_) return;
    bar_->setTargetMove(rate(), 1, 1);
    bar_->updateTargetMove();
}

void TUiSimpleGauge::redrawText() {
    if (!label_) return;
    switch (textViewType_) {
        case TEXT_NONE: return label_->setString("");
        // The rate is not limited here: 50 of 40 reads "125.0%".
        case TEXT_PERCENT: return label_->setString(engine::format("%.1f", rate() * 100) + "%");
        case TEXT_VALUE_MAX: return label_->setString(wholeNumber(value_) + " / " + wholeNumber(maximum_));
        case TEXT_MAX: return label_->setString("MAX");
    }
}

void TUiSimpleGauge::redrawAll() {
    redrawGauge();
    redrawText();
}
