/*
 * Trims the text of an input box to a display width when editing returns, stepping over whole
 * UTF-8 characters so that none is split.
 */
#include "nodes/text_field_advance.h"

#include <algorithm>

#include "nodes/utf8_measures.h"

TextFieldAdvance::TextFieldAdvance(engine::Size size) : EditBox(size) {
    setReturnCallback([this] { editBoxReturn(); });
}

TextFieldAdvance* TextFieldAdvance::create(const std::string& placeholder, engine::Size size,
                                           const std::string& fontName, float fontSize) {
    auto* field = engine::make<TextFieldAdvance>(size);
    field->setFont("fonts/" + fontName + ".ttf", fontSize);
    if (!placeholder.empty()) field->setPlaceholder(placeholder);
    return field;
}

bool TextFieldAdvance::attachWithIME() {
    focus();
    return false;
}

void TextFieldAdvance::editBoxReturn() {
    const std::string cut = cutSpaceLengthLimit(getText());
    // An empty cut leaves the text alone, which is how a limit of 0 or less comes to mean no
    // limit.
    if (!cut.empty()) setText(cut);
}

std::string TextFieldAdvance::cutSpaceLengthLimit(const std::string& text) const {
    size_t end = 0;
    // With a limit of 5, "ab" and two three-byte characters add up to widths 1, 2, 4 and 6. The
    // last is over, so end stays at 5 bytes: "ab" and one long character.
    for (int width = 0; end < text.size();) {
        const int length = getLength(text[end]);
        width += std::min(length, 2);
        if (length == 0 || width > getSpaceLengthLimit()) break;
        end += length;
    }
    return text.substr(0, end);
}
