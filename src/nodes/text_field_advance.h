#pragma once

#include <string>

#include "core/property.h"
#include "engine/edit_box.h"

/// One line of text input that the return key cuts to a display width (see `getAsciiLength`).
class TextFieldAdvance : public engine::EditBox {
public:
    explicit TextFieldAdvance(engine::Size size);

    /// The font is named without folder or extension, such as "JingDianZhongYuanJian".
    static TextFieldAdvance* create(const std::string& placeholder, engine::Size size, const std::string& fontName,
                                    float fontSize);

    const std::string& getString() const { return getText(); }
    void setString(const std::string& text) { setText(text); }

    /// 0 or less is no limit.
    PROPERTY(int, SpaceLengthLimit)

    /// Takes the keyboard. Always answers false.
    bool attachWithIME();
    /// Cuts the text to the limit, unless nothing would be left of it.
    void editBoxReturn();
    /// The longest leading part that fits the limit.
    std::string cutSpaceLengthLimit(const std::string& text) const;
};
