/*
 * Lays out a string in a box and draws it glyph by glyph from a shared atlas. Setters that affect
 * the layout run layOut, which stores the letters, the font size that fitted and the content size;
 * effect setters only store a coat, which the next draw picks up. Drawing paints glow, shadow,
 * outline and text in that order, one pass over the letters for each coat. For each pass gridFor
 * chooses the resolution of the glyphs and how they map to the world.
 */
#include "engine/label.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr float kGlowPoints = 2.5f;
// Glyph sizes, spreads and shifts are passed to the atlas as whole 64ths of a pixel: 10.5 pixels
// become 672.
constexpr float kSubpixels = 64;
/// Each glyph is rasterised at up to this many offsets within a pixel, for even spacing without blur.
constexpr float kPenStepsPerPixel = 4;
/// Larger text is stretched, which spares the atlas.
constexpr float kMaxGlyphPixels = 256;
/// A letter taller than the screen is no text. Near 2^24 a size could not even shrink by a point.
constexpr float kLargestFontSize = kViewSize.height;

/// How a label's glyph pixels meet the screen's.
struct GlyphGrid {
    float pixelsPerPoint = 1;  ///< Of the label's own space.
    // Takes label points to grid pixels; toWorld takes grid pixels on to world points. The two in
    // a row equal the label's own transform.
    Transform fromLabel;
    Transform toWorld;
    // Whether a grid pixel is a screen pixel. Only then does it make sense to snap the pen.
    bool matchesScreen = false;
};

GlyphGrid gridFor(const Transform& toWorld, float screenPixelsPerPoint, float fontSize) {
    const auto scaling = [](float factor) { return Transform{.xAxis = {factor, 0}, .yAxis = {0, factor}}; };
    // Only the axes count, so a label that is merely moved still gets the sharp path.
    const bool unscaled = toWorld.xAxis == Vec2{1, 0} && toWorld.yAxis == Vec2{0, 1};
    if (unscaled && fontSize * screenPixelsPerPoint <= kMaxGlyphPixels) {
        return {screenPixelsPerPoint, scaling(screenPixelsPerPoint) * toWorld, scaling(1 / screenPixelsPerPoint), true};
    }
    // A scale may change every frame, so it picks among a few sizes, half an octave apart and never much too small.
    const float scale = std::clamp(toWorld.yAxis.length(), 0.5f, 4.f);
    // Scale 1 gives 1, scale 1.5 gives about 1.41 and scale 2 gives 2. The 0.3 lets a scale pass a
    // step slightly before the next size is taken, so glyphs are stretched by at most about 11
    // percent within the clamped range, unless the cap below applies.
    const float oversize = std::exp2(std::ceil(2 * std::log2(scale) - 0.3f) / 2);
    // Caps the glyph at 256 pixels: a 100-point font at 2 pixels a point and oversize 2 gets 2.56
    // pixels a point, not 4.
    const float pixelsPerPoint = std::min(screenPixelsPerPoint * oversize, kMaxGlyphPixels / fontSize);
    return {pixelsPerPoint, scaling(pixelsPerPoint), toWorld * scaling(1 / pixelsPerPoint), false};
}

int toSubpixels(float pixels) {
    return static_cast<int>(std::lround(pixels * kSubpixels));
}

/// Moves the pen to a pixel's corner, and answers the subpixels by which the glyph has to make up for that.
int snapToPixel(Vec2& pen) {
    // A pen at (10.6, 20.4) rounds to x = 10.5, moves to (10, 20) and answers 32. At x = 10.9 it
    // rounds up to 11 and answers 0. The vertical rounding is not made up for.
    const float x = std::round(pen.x * kPenStepsPerPixel) / kPenStepsPerPixel;
    pen = {std::floor(x), std::round(pen.y)};
    return toSubpixels(x - pen.x);
}

}  // namespace

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

Label* Label::create(const std::string& text, const std::string& fontPath, float fontSize) {
    Label* label = make<Label>();
    // Without a font this only stores the text, so the layout is computed once, in setFont.
    label->setString(text);
    return label->setFont(fontPath, fontSize) ? label : nullptr;
}

bool Label::setFont(const std::string& path, float size) {
    // A size out of range, NaN included, never reaches the loader. On failure the label keeps its
    // former font and layout.
    auto font = size > 0 && size <= kLargestFontSize ? director().fonts().load(path) : nullptr;
    if (!font) return false;
    font_ = std::move(font);
    fontSize_ = size;
    layOut();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setDimensions(Size size) {
    box_.size = size;
    layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    box_.horizontal = horizontal;
    box_.vertical = vertical;
    layOut();
}

void Label::setShrinksToFit(bool shrinks) {
    shrinksToFit_ = shrinks;
    layOut();
}

void Label::setMaySplitWords(bool may) {
    box_.maySplitWords = may;
    layOut();
}

void Label::setOutline(Color4B color, float width) {
    // The width is meant for the full font size; drawCoat reduces it along with shrunken text.
    outline_ = Coat{.color = color, .spread = width};
}

void Label::setShadow(Color4B color, Vec2 offset) {
    shadow_ = Coat{.color = color, .offset = offset};
}

void Label::setGlow(Color4B color) {
    glow_ = Coat{.color = color, .spread = kGlowPoints, .blurred = true};
}

void Label::clearEffects() {
    outline_ = shadow_ = glow_ = std::nullopt;
}

void Label::layOut() {
    // Setters called before there is a font only store their values; setFont then applies them
    // all.
    if (!font_) return;
    const std::u32string text = decodeUtf8(text_);
    const float smallest = shrinksToFit_ ? fontSize_ / 2 : fontSize_;
    // Goes down a point at a time to no less than half the size: 15 is tried down to 8, since 7 is
    // below 7.5. The last layout is kept even if it does not fit. Without shrinking, the first
    // pass ends the loop.
    for (drawnFontSize_ = fontSize_;; --drawnFontSize_) {
        layout_ = layOutText(text, font_->metrics(drawnFontSize_), box_);
        if (layout_.fits || drawnFontSize_ - 1 < smallest) break;
    }
    setContentSize(layout_.size);
    // When the text gets shorter, the nodes past its end go. The others stay with their index,
    // whatever letter now stands there.
    for (; letterNodes_.size() > layout_.letters.size(); letterNodes_.pop_back()) {
        if (letterNodes_.back()) letterNodes_.back()->removeFromParent();
    }
}

Node* Label::getLetter(int index) {
    if (index < 0 || index >= getLetterCount()) return nullptr;
    // Nodes are made only for letters that are asked for; the other slots stay null.
    letterNodes_.resize(layout_.letters.size());
    if (!letterNodes_[index]) {
        letterNodes_[index] = make<Node>();
        addChild(letterNodes_[index].get(), 0, index);
    }
    return letterNodes_[index].get();
}

Color4B Label::letterTint(size_t index) const {
    // A letter without a node counts as white, and a hidden one gets alpha 0.
    const Node* letter = index < letterNodes_.size() ? letterNodes_[index].get() : nullptr;
    if (!letter) return withAlpha(kWhite);
    return withAlpha(letter->getColor(), letter->isVisible() ? letter->getOpacity() : 0);
}

Rect Label::reach() const {
    // Lines may overflow the box, and glyphs and effects their lines; this errs on the generous side.
    const float effects = (outline_ ? outline_->spread : 0) + (shadow_ ? shadow_->offset.length() : 0);
    // Two lines of 20-point text without effects get margins of 20 points at the sides and 80
    // above and below.
    const Vec2 margin{fontSize_ + effects, 2 * fontSize_ * static_cast<float>(layout_.lineCount) + effects};
    return {-margin, {layout_.size.width + 2 * margin.x, layout_.size.height + 2 * margin.y}};
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    // Skips the work when nothing could show: the label is fully transparent, or its generous
    // bounds miss the clip.
    if (!font_ || state.tint.a == 0 || !state.toWorld.apply(reach()).intersects(renderer.clip())) return;
    DrawState letters = state;
    // Drops the inherited color but keeps the inherited alpha, so fading still works.
    if (lettersKeepColor_) letters.tint = withAlpha(kWhite, state.tint.a);
    // The loop variable is a copy, so widening it by the outline does not build up in the stored
    // coat from frame to frame. A glow of 2.5 around an outline of 2 is drawn with a spread of
    // 4.5.
    for (auto backdrop : {glow_, shadow_}) {
        if (!backdrop) continue;
        if (outline_) backdrop->spread += outline_->spread;
        drawCoat(renderer, letters, *backdrop);
    }
    if (outline_) drawCoat(renderer, letters, *outline_);
    drawCoat(renderer, letters, {.color = textColor_});
}

void Label::drawCoat(Renderer& renderer, const DrawState& state, const Coat& coat) const {
    const GlyphGrid grid = gridFor(state.toWorld, renderer.pixelsPerPoint(), drawnFontSize_);
    GlyphAtlas& atlas = director().fonts().atlas();
    // The spread follows the shrunken font: an outline of 2 on text reduced from 20 to 10 points
    // is drawn as 1.
    GlyphStyle style{.size = toSubpixels(drawnFontSize_ * grid.pixelsPerPoint),
                     .spread = toSubpixels(coat.spread * drawnFontSize_ / fontSize_ * grid.pixelsPerPoint),
                     .blurred = coat.blurred};
    for (size_t i = 0; i < layout_.letters.size(); ++i) {
        const auto [code, letterPen] = layout_.letters[i];
        // Spaces and control characters draw nothing but still use up an index, which keeps
        // letterTint in step with getLetter.
        if (code <= U' ') continue;
        Vec2 pen = grid.fromLabel.apply(letterPen + coat.offset);
        // Overwritten for each glyph, as each pen has its own fraction of a pixel. On other grids
        // the shift keeps its initial value and the pen its exact place.
        if (grid.matchesScreen) style.shift = snapToPixel(pen);
        const GlyphAtlas::Glyph& glyph = atlas.glyph(font_->typefaceFor(code), code, style);
        if (!glyph.page) continue;
        // The target has the size of the atlas source, so one atlas pixel fills one grid pixel
        // before grid.toWorld scales it.
        renderer.drawRect({glyph.page, kNormalBlend, getShader().get()}, grid.toWorld,
                          {pen + glyph.corner, glyph.source.size}, glyph.source,
                          coat.color * state.tint * letterTint(i));
    }
}

}  // namespace engine
