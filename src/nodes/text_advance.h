#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/property.h"
#include "engine/label.h"
#include "nodes/anchor.h"

inline constexpr char kGameFontPath[] = "fonts/JingDianZhongYuanJian.ttf";

/// How a new label is set up.
struct TextOptions {
    engine::Vec2 position;
    int fontSize = 24;
    engine::Color3B color = engine::kWhite;
    Anchor anchor = Anchor::Center;
    engine::Size dimensions;  ///< 0 by 0 fits the text
    engine::HAlign horizontal = engine::HAlign::Center;
    engine::VAlign vertical = engine::VAlign::Center;
    int outlineSize = 0;
    engine::Color3B outlineColor = engine::kBlack;
};

/// A label in the game's font.
class TextAdvance : public engine::Label {
public:
    /// Null when the font is missing or the size is not above 0.
    static TextAdvance* create(const std::string& text, const TextOptions& options);
    bool initWithString(const std::string& text, const std::string& fontPath, float fontSize, engine::Size dimensions,
                        engine::HAlign horizontal, engine::VAlign vertical);

    void addString(const std::string& text);

    void setShadow(engine::Color3B color, engine::Vec2 offset);
    /// A size below 1 turns off the outline, and the shadow and the glow with it.
    void setOutline(engine::Color3B color, int size);
    void setGlow(engine::Color3B color);

    /// Counts from `start` to `end`. The two unit words shorten the numbers while `SimpleNumber` is set.
    void runNumberAnimation(float seconds, int64_t start, int64_t end, const std::string& tenThousands = {},
                            const std::string& hundredMillions = {});
    PROPERTY(bool, SimpleNumber)
    PROPERTY(bool, RunNumberAnimationDisable)

    /// While set, letters keep the colours given to them, whatever the colour of the label and its ancestors.
    bool getUseLetterColor() const { return useLetterColor_; }
    void setUseLetterColor(bool use);
    /// Null when the label is empty.
    Node* getLastLetter();
    /// Notes a colour for the owner; the label does not read it.
    void addLetterColor(engine::Color3B color) { letterColors_.push_back(color); }
    /// With letter colours in use it multiplies each letter's opacity instead, so repeated calls compound.
    void setOpacity(uint8_t opacity) override;

private:
    bool useLetterColor_ = false;
    std::vector<engine::Color3B> letterColors_;
};
