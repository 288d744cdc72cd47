#pragma once

#include <map>

#include "engine/node.h"
#include "engine/text/text_layout.h"
#include "engine/texture.h"

namespace engine {

/// Left-aligned text in a bitmap font: a text .fnt file ("common", "page" and "char" lines) with one picture beside it.
class BitmapLabel : public Node {
public:
    /// Null when the font cannot be loaded.
    static BitmapLabel* create(const std::string& text, const std::string& fontPath);
    bool loadFont(const std::string& path);

    const std::string& getString() const { return text_; }
    void setString(const std::string& text);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Glyph {
        Rect source;
        Vec2 offset;  ///< From the pen at the top of the line, rightward and downward.
        float advance = 0;
    };

    TexturePtr page_;
    std::map<char32_t, Glyph> glyphs_;
    float lineHeight_ = 0;
    std::string text_;
    TextLayout layout_;
};

}  // namespace engine
