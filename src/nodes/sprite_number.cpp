/*
 * Shows a number as a row of digit pictures, with optional pictures before and after. The row is
 * collected first, because its whole width must be known before the anchor can fix where it
 * starts; then a pen moves from left to right and the pictures become children of the sprite.
 */
#include <vector>

#include "core/text.h"
#include "engine/missing.h"
#include "nodes/sprite_advance.h"
#include "nodes/textures.h"

namespace {

/// A picture of the row, and how far it moves the next one to the right.
struct Piece {
    engine::Sprite* sprite;
    float advance;
};

/// Most significant first. A digit without a frame is left out, and a negative number shows at most a final 0.
std::vector<Piece> createDigits(const std::string& font, int64_t number, int spacing) {
    std::vector<Piece> digits;
    do {
        // The remainder takes the sign of the number: -5 stops at once, while -20 shows its 0 and
        // then ends the loop.
        if (number % 10 < 0) break;
        const std::string name = font + std::to_string(number % 10) + ".png";
        if (const auto* frame = vell_graphics::getSpriteFrameFromPath(name)) {
            // Digits come up lowest first, so inserting at the front turns 0, 2, 1 into 120.
            // Spacing belongs to digits only; affixes advance by their bare width.
            digits.insert(digits.begin(), {engine::make<engine::Sprite>(*frame), spacing + frame->rect.size.width});
        } else {
            engine::reportMissing("picture", name);
        }
        number /= 10;
    } while (number >= 1);
    return digits;
}

void insertAffix(std::vector<Piece>& row, std::vector<Piece>::iterator where, const std::string& picture) {
    if (vell_util::isEmptyText(picture)) return;
    if (auto* sprite = vell_util::createSpriteFromSubPath(picture))
        row.insert(where, {sprite, sprite->getContentSize().width});
}

}  // namespace

int SpriteAdvance::setImageNumber(const std::string& font, int64_t number, engine::Vec2 position, int spacing,
                                  Anchor anchor, const std::string& prefix, const std::string& suffix,
                                  engine::Color3B color, bool load) {
    if (load) vell_util::addSpriteFrameFromSubPath("number/" + font + ".plist", "number/" + font + ".png");
    std::vector<Piece> row = createDigits(font, number, spacing);
    // Must come before the suffix is inserted, or the last piece would no longer be a digit.
    if (!row.empty()) setTexture(row.back().sprite->getTexture());
    insertAffix(row, row.begin(), prefix);
    // row.end() is taken afresh here, since inserting the prefix may have invalidated earlier
    // iterators.
    insertAffix(row, row.end(), suffix);

    int width = 0;
    // Fractions are dropped piece by piece: two advances of 10.5 count as 20, although the pen
    // moves 21.
    for (const Piece& piece : row) width += static_cast<int>(piece.advance);
    engine::Vec2 pen = vell_graphics::getAnchorToPosition(position, {static_cast<float>(width), 0}, anchor);
    for (const auto& [sprite, advance] : row) {
        sprite->setPosition(pen);
        sprite->setAnchorPoint({0, vell_graphics::anchorPointOr(anchor, Anchor::Center).y});
        sprite->setColor(color);
        addChild(sprite);
        pen.x += advance;
    }
    return width;
}
