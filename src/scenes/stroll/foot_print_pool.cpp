/*
 * Floats "+amount" labels with an icon upwards and hides them after a short flight. A launch takes
 * the first slot not in use and builds its node if it has none; the update, run once a frame,
 * lifts the launched nodes and frees their slots. A freed node stays under its parent, hidden,
 * until the slot is launched again.
 */
#include "scenes/stroll/foot_print_pool.h"

#include <algorithm>

#include "nodes/sprite_advance.h"
#include "nodes/text_advance.h"

namespace {

constexpr float kFlightSeconds = 0.4f;
// Over a flight of 0.4 seconds this makes a rise of about 20 points.
constexpr float kRisePointsPerSecond = 50;
constexpr char kLabelName[] = "text";

constexpr SpriteOptions kIcon{.position = {-5, 25}, .anchor = Anchor::Right, .scaleX = 0.75f, .scaleY = 0.75f};
constexpr TextOptions kLabel{.position = {-10, 25}, .fontSize = 25, .color = engine::kBlack, .anchor = Anchor::Left};

engine::Node* addItem(engine::Node& parent) {
    VellNode* item = VellNode::create();
    item->addChild(SpriteAdvance::create(vell_graphics::getTextureFromPath("gamemoney/gamemoney06.png"), kIcon));
    item->addChild(TextAdvance::create("", kLabel), 0, kLabelName);
    parent.addChild(item);
    return item;
}

}  // namespace

void FootPrintPool::addFootPrintDraw(engine::Vec2 point, const std::string& amount) {
    // With all 100 slots in flight, or no parent bound, the print is dropped; the amount itself is
    // counted elsewhere.
    const auto print = std::ranges::find(footPrints_, false, &FootPrint::getUse);
    if (print == footPrints_.end() || !effectParent_) return;
    if (!print->node) print->node = addItem(*effectParent_.get());

    // A reused slot still holds the time of its last flight, and without this the next update
    // would free it at once.
    print->setDt(0);
    print->setUse(true);
    print->node->setVisible(true);
    print->node->setPosition(point);
    if (auto* label = print->node->getChildByName<TextAdvance>(kLabelName)) label->setString("+" + amount);
}

void FootPrintPool::updateFootPrintDrawMove(float dt) {
    for (FootPrint& print : footPrints_) {
        if (!print.getUse()) continue;
        // Time is tested before it is added, so a flight can overrun a little. With frames of 0.15
        // seconds it moves three times, to 0.45 seconds and 22.5 points, and the fourth update
        // hides it.
        if (print.getDt() < kFlightSeconds) {
            print.setDt(print.getDt() + dt);
            print.node->setPositionY(print.node->getPositionY() + kRisePointsPerSecond * dt);
        } else {
            print.setUse(false);
            print.node->setVisible(false);
        }
    }
}
