// How an object builds what it shows, and how screens change that.

#include "core/text.h"
#include "nodes/dynamic_sprite_advance.h"
#include "nodes/layer_color_advance.h"
#include "nodes/spine_cache.h"
#include "nodes/textures.h"
#include "ui/ui_manager.h"

using vell_util::isEmptyText;

namespace {

// Compared for equality, which works because -1 converts from a whole number to a float exactly.
constexpr float kSideOfDisplay = -1;

// Reads the record afresh for each sprite, so a colour set by setColor3B() carries over to the
// next texture. A rate given to setOpacityRate() does not, because it never enters the record.
SpriteOptions spriteOptionsOf(const VLUiObjectData& data) {
    return {.anchor = data.anchor,
            .opacity = data.opacity,
            .scaleX = data.scaleX,
            .scaleY = data.scaleY,
            .flipX = data.flipX,
            .flipY = data.flipY,
            .rotation = data.rotate,
            .blend = static_cast<vell_graphics::BlendOption>(data.blendOption),
            .color = engine::withAlpha(data.color)};
}

}  // namespace

// The order matters: the touch rectangle may take its sides from the display child, so it is
// resolved after that is built.
void VLUiObject::refresh() {
    removeAllChildren();
    refreshPosition();
    buildDisplay();
    resolveTouchRect();
    setVisible(data_.visible);
}

void VLUiObject::refreshPosition() {
    // The record places a scroll view's child in the same space as the view, while the child hangs
    // inside it. With the view at (100, 200), a child recorded at (120, 300) goes to (20, 100).
    setPosition(scrollView_ ? data_.position - scrollView_->getPosition() : data_.position);
}

void VLUiObject::buildDisplay() {
    switch (data_.objectType) {
        case VLUiObjectType::Sprite: return buildSprite();
        case VLUiObjectType::DynamicSprite: return setDynamicTexture(data_.normalTexturePath);
        case VLUiObjectType::Text: return buildText();
        case VLUiObjectType::DynamicText: return buildDynamicText();
        case VLUiObjectType::ColorBox: return setDisplay(createColorBox());
        case VLUiObjectType::Spine: return buildSpine();
        case VLUiObjectType::ScrollView: return buildScrollView();
        case VLUiObjectType::ScrollBar: return buildScrollBar();
        // These types have no display child, so scale, rotation and opacity go on the object
        // itself.
        default: return applyLooks(*this);
    }
}

void VLUiObject::setDisplay(Node* child) {
    // Removing the old child first keeps a single node under the display tag, which display() and
    // the typed getters look up.
    removeChildByTag(kDisplayTag);
    addChild(child, 0, kDisplayTag);
}

void VLUiObject::applyLooks(Node& node) const {
    node.setScale(data_.scaleX, data_.scaleY);
    node.setRotation(data_.rotate);
    node.setOpacity(data_.opacity);
}

void VLUiObject::buildSprite() {
    if (!isEmptyText(data_.normalTexturePath)) return setTexture(data_.normalTexturePath);
    // Without a path the object still gets a sprite, so getSpriteAdvance() has something to
    // return.
    SpriteAdvance* empty = SpriteAdvance::create();
    empty->initDefaultValues(spriteOptionsOf(data_));
    setDisplay(empty);
}

LayerColorAdvance* VLUiObject::createColorBox() const {
    return LayerColorAdvance::create({}, data_.boxSize, engine::withAlpha(data_.color), data_.anchor, data_.opacity);
}

void VLUiObject::buildSpine() {
    if (isEmptyText(data_.spinePath)) return;
    SpineAdvance* spine = SpineCache::getInstance()->getSpine(vell_util::getSpinePath(data_.spinePath),
                                                              vell_util::getAtlasPath(data_.atlasPath));
    if (!spine) return;
    applyLooks(*spine);
    // Replaces the pair of scales that applyLooks() has just set, so it must come after it. A
    // spine is scaled evenly by scaleX, and scaleY has no effect on it.
    spine->setScale(data_.scaleX);
    spine->setCollisionSize(data_.boxSize);
    spine->setAlwaysDraw(true);
    spine->setSkin(data_.skin);
    // Slots show a new skin's attachments once they return to the setup pose, so this follows
    // setSkin() and comes before the animation starts.
    spine->setToSetupPose();
    if (!isEmptyText(data_.beginAnimation)) spine->setAnimation(0, data_.beginAnimation, data_.animationRepeat);
    spine->setEventCallback(data_.eventCallbackNumber);
    setDisplay(spine);
}

void VLUiObject::resolveTouchRect() {
    touchRect_ = data_.touchArea;
    const Node* child = display();
    // With nothing to measure, the record's area stands as it is.
    if (!child) return;
    engine::Size& size = touchRect_.size;
    // Each side is resolved by itself, so a fixed width can go with a measured height. A child 80
    // wide at scale 0.5 gives 40. Swapping the texture later does not measure again; refresh()
    // does.
    if (size.width == kSideOfDisplay) size.width = child->getContentSize().width * child->getScaleX();
    if (size.height == kSideOfDisplay) size.height = child->getContentSize().height * child->getScaleY();
}

void VLUiObject::setTexture(const std::string& name) {
    const std::string file = vell_util::getTexturePath(uiManager().convertDataWithTexturePath(name));
    // A frame of a loaded sheet is preferred. Only when there is none is the path loaded as a
    // texture of its own.
    if (const engine::SpriteFrame* frame = vell_graphics::getSpriteFrameFromPath(file)) {
        setDisplay(SpriteAdvance::create(frame, spriteOptionsOf(data_)));
    } else {
        setDisplay(SpriteAdvance::create(vell_util::addTextureFromSubPath(file), spriteOptionsOf(data_)));
    }
}

void VLUiObject::setDynamicTexture(const std::string& name) {
    if (isEmptyText(name)) return setDisplay(nullptr);
    const engine::TexturePtr texture = vell_util::addTextureFromSubPath(vell_util::getTexturePath(name));
    setDisplay(DynamicSpriteAdvance::create(texture, spriteOptionsOf(data_)));
}

void VLUiObject::setImage(const std::string& fileName) {
    removeAllChildren();
    // This sprite is made without the record's options, so the record's anchor, scale, colour and
    // opacity are not applied to it.
    setDisplay(vell_util::createSpriteFromSubPath(fileName));
}

void VLUiObject::setColor3B(engine::Color3B color) {
    // Kept in the record as well, so the colour survives a refresh and a change of texture.
    data_.color = color;
    if (Node* child = display()) child->setColor(color);
}

void VLUiObject::setOpacityRate(float rate) {
    // The rate applies to the record's opacity and not to the present one, so repeated calls do
    // not add up: 200 at a rate of 0.5 gives 100 each time. The product has to stay within 0 to
    // 255 to fit the byte.
    if (Node* child = display()) child->setOpacity(static_cast<uint8_t>(static_cast<int>(data_.opacity * rate)));
}

void VLUiObject::setGaugeX(float rate, bool approach) {
    if (DynamicSpriteAdvance* bar = getDynamicSpriteAdvance()) bar->setTargetMove(rate, 1, approach ? 0 : 1);
}

void VLUiObject::addGaugeRate(float rate, float seconds, std::function<void()> onFull) {
    if (DynamicSpriteAdvance* bar = getDynamicSpriteAdvance()) bar->addGaugeRate(rate, seconds, std::move(onFull));
}

void VLUiObject::pauseObject() {
    // Only the display child is paused. The object itself is not, so its update can still change
    // the state.
    if (Node* child = display()) child->pause();
}

void VLUiObject::resumeObject() {
    if (Node* child = display()) child->resume();
}

SpriteAdvance* VLUiObject::getSpriteAdvance() const {
    return getChildByTag<SpriteAdvance>(kDisplayTag);
}

DynamicSpriteAdvance* VLUiObject::getDynamicSpriteAdvance() const {
    return getChildByTag<DynamicSpriteAdvance>(kDisplayTag);
}

SpineAdvance* VLUiObject::getSpineAdvance() const {
    return getChildByTag<SpineAdvance>(kDisplayTag);
}
