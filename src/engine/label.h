#pragma once

#include <optional>

#include "engine/node.h"
#include "engine/text/text_layout.h"

namespace engine {

class Font;

/// UTF-8 text in a TrueType font, rasterised for the window's real resolution. Letters that the font lacks come from
/// the fallback fonts. The content size is right as soon as a setter returns.
class Label : public Node {
public:
    Label();

    /// Null when the font cannot be loaded.
    static Label* create(const std::string& text, const std::string& fontPath, float fontSize);

    /// False, with nothing changed, when the file is missing or damaged or the size is not above 0.
    bool setFont(const std::string& path, float size);
    float getFontSize() const { return fontSize_; }

    const std::string& getString() const { return text_; }
    void setString(const std::string& text);

    void setDimensions(Size size);
    void setAlignment(HAlign horizontal, VAlign vertical);
    /// When set, a text that does not fit the dimensions is drawn smaller, down to half the font size.
    void setShrinksToFit(bool shrinks);
    /// When set, a word longer than a line is split rather than shrunk.
    void setMaySplitWords(bool may);
    int getLineCount() const { return layout_.lineCount; }

    void setTextColor(Color4B color) { textColor_ = color; }
    void setOutline(Color4B color, float width);
    void setShadow(Color4B color, Vec2 offset);
    void setGlow(Color4B color);
    void clearEffects();

    /// Every character is a letter, blanks and line breaks too.
    int getLetterCount() const { return static_cast<int>(layout_.letters.size()); }
    /// The child, tagged with the index and made at first use, whose colour, opacity and visibility apply to that one
    /// letter. Null when the index is out of range.
    Node* getLetter(int index);
    /// When set, the colour of the label and its ancestors no longer tints the letters; their opacity still applies.
    void setLettersKeepColor(bool keep) { lettersKeepColor_ = keep; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// One pass over all letters: the glow, the shadow, the outline or the faces.
    struct Coat {
        Color4B color;
        Vec2 offset;
        float spread = 0;
        bool blurred = false;
    };

    void layOut();
    /// A box, in the label's own space, outside which it paints nothing.
    Rect reach() const;
    void drawCoat(Renderer& renderer, const DrawState& state, const Coat& coat) const;
    Color4B letterTint(size_t index) const;

    std::shared_ptr<Font> font_;
    float fontSize_ = 0;
    float drawnFontSize_ = 0;
    bool shrinksToFit_ = false;
    std::string text_;
    TextBox box_;
    TextLayout layout_;
    Color4B textColor_ = withAlpha(kWhite);
    std::optional<Coat> outline_;
    std::optional<Coat> shadow_;
    std::optional<Coat> glow_;
    std::vector<Weak<Node>> letterNodes_;
    bool lettersKeepColor_ = false;
};

}  // namespace engine
