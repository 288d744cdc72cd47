/*
 * Builds boxes and popups around an object's origin. The named variants pick a set of pictures and
 * share the same builders: the size is settled first, box_frame draws the frame, and the final
 * size then places the corner decorations and the title bar. createDogPopup goes its own way and
 * stacks a header, a stretched middle and a footer. A popup adds nothing when the scene, the
 * object or a picture of its frame is missing, whereas a missing title decoration or label only
 * ends the building early.
 */
#include <algorithm>

#include "core/text.h"
#include "nodes/sprite_advance.h"
#include "ui/content_common.h"
#include "ui/ui_scene.h"

using engine::Size;
using vell_graphics::getTextureFromPath;

namespace {

struct TitleStyle {
    int textSize;
    int strokeSize;
};

constexpr Size kUsualSize{480, 428};
constexpr float kDecorationInset = 5;
constexpr float kTitleDrop = 3;
constexpr TitleStyle kPopupTitle{22, 1};

constexpr Size kDogPopupSize{620, 97};
constexpr float kDogMainDrop = 20;
constexpr float kDogHeaderDrop = 1;
constexpr float kDogTitleDrop = 60;
constexpr TitleStyle kDogTitle{60, 4};

// The braces fill Pictures by position, so the order of the paths matters. The endings match the
// anchor keywords of the layouts: "lt" is the left top, "ht" the top and "hv" the center.
box_frame::Pictures basePictures() {
    return {getTextureFromPath("popup/ui_popup_base_lt.png"), getTextureFromPath("popup/ui_popup_base_ht.png"),
            getTextureFromPath("popup/ui_popup_base_hv.png")};
}

box_frame::Pictures grayPictures() {
    return {getTextureFromPath("popup/ui_popup_base_gray_lt.png"),
            getTextureFromPath("popup/ui_popup_base_gray_ht.png"),
            getTextureFromPath("popup/ui_popup_base_gray_hv.png")};
}

box_frame::Pictures blackPictures() {
    return {getTextureFromPath("popup/ui_popup_base_black_lt_2.png"),
            getTextureFromPath("popup/ui_popup_base_black_ht_2.png"),
            getTextureFromPath("popup/ui_popup_base_black_hv_2.png")};
}

void addBox(VLUiObject* object, Size size, const box_frame::Pictures& pictures) {
    if (object && pictures.isComplete()) box_frame::addBox(*object, size, pictures);
}

// Puts the title on the popup's vertical axis at height y, measured from its origin. The text
// object is registered with the scene, where it has a fixed name, and is also a child of the
// popup, so it moves along with it. An empty key leaves the popup without a title object.
void addTitle(VLUiScene& scene, VLUiObject& popup, const std::string& key, float y, TitleStyle style) {
    if (vell_util::isEmptyText(key)) return;
    VLUiObjectData data;
    data.objectType = VLUiObjectType::Text;
    data.position = {0, y};
    data.texts = {textOrKey(key), "", ""};
    data.textSize = style.textSize;
    data.strokeSize = style.strokeSize;
    VLUiObject* title = VLUiObject::create(&scene, data);
    title->refresh();
    scene.addObject("popup_title_text", title);
    popup.addChild(title);
}

}  // namespace

void VLUiContentCommon::createBoxBorder(engine::Node* node, Size size, const TexturePtr& corner,
                                        const TexturePtr& edge) {
    if (node && edge) box_frame::addOutline(*node, size, corner, edge);
}

void VLUiContentCommon::attachBoxDeco(engine::Node* node, Size size, float inset, const TexturePtr& decoration) {
    // The inset is added to half the size, so a positive one moves the corners outwards: 480 by
    // 428 with an inset of 5 gives the point (245, 219).
    if (node) box_frame::addCorners(*node, size.center() + engine::Vec2{inset, inset}, decoration);
}

void VLUiContentCommon::createBasicBox(VLUiObject* object, Size size) {
    addBox(object, box_frame::orUsual(size, kUsualSize), basePictures());
}

void VLUiContentCommon::createGrayBasicBox(VLUiObject* object, Size size) {
    addBox(object, box_frame::orUsual(size, kUsualSize), grayPictures());
}

void VLUiContentCommon::createBlackBox(VLUiObject* object, Size size) {
    addBox(object, size, blackPictures());
}

void VLUiContentCommon::createBasePopup(VLUiScene* scene, VLUiObject* object, Size size, const BoxPictures& pictures) {
    if (!scene || !object || !pictures.isComplete()) return;
    // Goes on with the size that addBox returns, not the one asked for, so that the decorations
    // fit the frame as drawn.
    size = box_frame::addBox(*object, box_frame::orUsual(size, kUsualSize), pictures);
    attachBoxDeco(object, size, kDecorationInset, getTextureFromPath("ui/ui_deco_edge.png"));
}

void VLUiContentCommon::createBasePopup(VLUiScene* scene, VLUiObject* object, Size size) {
    createBasePopup(scene, object, size, basePictures());
}

void VLUiContentCommon::createBaseTitlePopup(VLUiScene* scene, VLUiObject* object, Size size,
                                             const std::string& titleKey, const BoxPictures& pictures) {
    if (!scene || !object || !pictures.isComplete()) return;
    // The size is settled here because createBasePopup returns none, and the title bar below needs
    // it. Reading the corner picture relies on the isComplete test above.
    size = box_frame::withRoomForCorners(box_frame::orUsual(size, kUsualSize), *pictures.corner);
    createBasePopup(scene, object, size, pictures);

    const TexturePtr decoration = getTextureFromPath("ui/ui_deco_title.png");
    if (!decoration) return;
    const float x = size.width / 2;
    // Leaves a gap of 3 between the top of the box and the decoration: with a height of 428 and a
    // picture 40 high, y is 214 - 20 - 3 = 191. The two pictures are anchored at the left and
    // right sides and reach inwards, the right one mirrored.
    const float y = size.height / 2 - decoration->getSize().height / 2 - kTitleDrop;
    object->addChild(SpriteAdvance::create(decoration, {.position{-x, y}, .anchor = Anchor::Left}));
    object->addChild(SpriteAdvance::create(decoration, {.position{x, y}, .anchor = Anchor::Right, .flipX = true}));

    const TexturePtr label = getTextureFromPath("popup/ui_popup_label.png");
    // Without the label picture the title text is left out too, but the box and its decorations
    // stay.
    if (!label) return;
    object->addChild(SpriteAdvance::create(label, {.position{0, y}}));
    addTitle(*scene, *object, titleKey, y, kPopupTitle);
}

void VLUiContentCommon::createBaseTitlePopup(VLUiScene* scene, VLUiObject* object, Size size,
                                             const std::string& titleKey) {
    createBaseTitlePopup(scene, object, size, titleKey, basePictures());
}

void VLUiContentCommon::createBlackBaseTitlePopup(VLUiScene* scene, VLUiObject* object, Size size,
                                                  const std::string& titleKey) {
    createBaseTitlePopup(scene, object, size, titleKey, blackPictures());
}

void VLUiContentCommon::createGrayBaseTitlePopup(VLUiScene* scene, VLUiObject* object, Size size,
                                                 const std::string& titleKey) {
    createBaseTitlePopup(scene, object, size, titleKey, grayPictures());
}

void VLUiContentCommon::createDogPopup(VLUiScene* scene, VLUiObject* object, Size size, const std::string& titleKey,
                                       int headerNumber) {
    const TexturePtr header = getTextureFromPath("popup/ui_popup_header" + std::to_string(headerNumber) + ".png");
    const TexturePtr middle = getTextureFromPath("popup/ui_popup_main.png");
    const TexturePtr footer = getTextureFromPath("popup/ui_popup_footer.png");
    if (!scene || !object || !header || !middle || !footer) return;

    const float ends = header->getSize().height + footer->getSize().height;
    // Only the height of the size counts, and a height of 0 becomes 97. It is raised to the header
    // and footer together when smaller, since the middle's vertical scale would otherwise turn
    // negative. With ends of 110 in total, a height of 400 leaves 290 for the middle, while 97
    // becomes 110 and leaves 0.
    const float height = std::max(box_frame::orUsual(size, kDogPopupSize).height, ends);
    const float headerY = height / 2 - kDogHeaderDrop;
    object->addChild(SpriteAdvance::create(middle, {.position{0, -kDogMainDrop},
                                                    .scaleX = kDogPopupSize.width / middle->getSize().width,
                                                    .scaleY = (height - ends) / middle->getSize().height}));
    // The header hangs down from its top and the footer stands on its bottom. For a height of 400
    // they are placed at 199 and -200, and the title at 139.
    object->addChild(SpriteAdvance::create(header, {.position{0, headerY}, .anchor = Anchor::Top}));
    object->addChild(SpriteAdvance::create(footer, {.position{0, -height / 2}, .anchor = Anchor::Bottom}));
    addTitle(*scene, *object, titleKey, headerY - kDogTitleDrop, kDogTitle);
}
