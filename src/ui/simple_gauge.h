#pragma once

#include "engine/weak.h"

class DynamicSpriteAdvance;
class TextAdvance;

/// A value and its maximum, which can draw themselves into a bar and a label. Only the redraws and `setBase` draw.
class TUiSimpleGauge {
public:
    enum TextViewType { TEXT_NONE = 0, TEXT_PERCENT = 1, TEXT_VALUE_MAX = 2, TEXT_MAX = 3 };

    void initialize() { *this = {}; }

    void setDrawSetting(TextViewType type) { textViewType_ = type; }
    /// The value may lie below 0 or above the maximum; only the bar is limited.
    void setCurrentValue(double value) { value_ = value; }
    void addValue(double amount) { value_ += amount; }
    double getValue() const { return value_; }
    /// With a maximum of 0 the bar is empty.
    void setMaxValue(double maximum) { maximum_ = maximum; }
    double getMaxValue() const { return maximum_; }

    /// Either may be null.
    void setGaugeNode(DynamicSpriteAdvance* bar, TextAdvance* label);
    /// Binds the nodes only when both are given, and redraws the kinds that are.
    void setBase(TextViewType type, double value, double maximum, DynamicSpriteAdvance* bar, TextAdvance* label);

    void redrawGauge();
    void redrawText();
    void redrawAll();

private:
    float rate() const;

    TextViewType textViewType_ = TEXT_NONE;
    double value_ = 0;
    double maximum_ = 1;
    engine::Weak<DynamicSpriteAdvance> bar_;
    engine::Weak<TextAdvance> label_;
};
