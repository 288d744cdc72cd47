/*
 * Builds the console in two stages, the button first and the panel when it is first opened, then
 * turns touches and keys into commands. A touch in the open panel focuses the input box, runs its
 * text through `runCheatLine`, or closes the panel. A run adds the answer to the result list and
 * the command to the history, which the keys read back into the input box. The nodes are held
 * through weak handles that stay empty until their stage is built, so methods test them, or
 * `isOpen_`, before they act.
 */
#include "app/cheat_controller.h"

#include "app/cheat_commands.h"
#include "core/version.h"
#include "engine/director.h"
#include "nodes/layer_color_advance.h"
#include "nodes/sprite_advance.h"
#include "nodes/text_advance.h"
#include "nodes/textures.h"
#include "nodes/vell_node.h"

namespace {

constexpr int kConsoleZOrder = 9999;
constexpr int kButtonZOrder = 1;
// Higher than the button's order, so the open panel covers the button.
constexpr int kPanelZOrder = 2;

constexpr engine::Vec2 kButtonFromLeftTop{210, -100};
constexpr engine::Size kButtonSize{60, 60};
constexpr int kButtonOpacity = 100;

constexpr engine::Rect kInputArea{{150, 560}, {500, 40}};
constexpr engine::Rect kRunArea{{500, 560}, {80, 60}};
constexpr float kRunButtonScale = 1.2f;
constexpr engine::Color3B kRunButtonColor{255, 127, 0};
constexpr int kBackdropOpacity = 150;
constexpr int kFontSize = 18;

constexpr std::size_t kShownResults = 20;
constexpr char kResultListName[] = "CheatResultList";
constexpr TextOptions kResultListStyle{.position = {50, 200},
                                       .fontSize = kFontSize,
                                       .anchor = Anchor::LeftBottom,
                                       .dimensions = {700, 600},
                                       .horizontal = engine::HAlign::Left,
                                       .vertical = engine::VAlign::Bottom};

engine::Node* createBox(const engine::Rect& area, engine::Color3B color, int opacity = 255) {
    return LayerColorAdvance::create(area.origin, area.size, engine::withAlpha(color), Anchor::LeftBottom, opacity);
}

TextFieldAdvance* createInputField() {
    auto* field = TextFieldAdvance::create("", kInputArea.size, "JingDianZhongYuanJian", kFontSize);
    field->setAnchorPoint({0, 0});
    field->setPosition(kInputArea.origin);
    field->setFontColor(engine::kBlack);
    return field;
}

}  // namespace

void CheatController::initCheatLayer(Node* parent) {
    if (isEnableCheat()) buildCheatLayer(parent);
}

void CheatController::buildCheatLayer(Node* parent) {
    consoleRoot = engine::create<VellNode>();
    parent->addChild(consoleRoot.get(), kConsoleZOrder);

    const engine::Vec2 centre =
        vell_graphics::getScreenAnchorPosition(kButtonFromLeftTop, Anchor::LeftTop, /*margin=*/true);
    // The rectangle's origin is the same point that the sprite is placed at, so the touch area
    // follows the picture if the button is moved.
    buttonRect = {centre, kButtonSize};
    SpriteAdvance* button = vell_util::createSpriteFromSubPath("walk/ui_walk_frame_select.png");
    button->setPosition(centre);
    button->setOpacity(kButtonOpacity);
    consoleRoot->addChild(button, kButtonZOrder);
}

bool CheatController::isButtonTouched(engine::Vec2 point) const {
    // The anchor has to match `buttonRect`, whose origin is a centre and not a corner; change the
    // two together.
    return consoleRoot && vell_graphics::isTouchRect(buttonRect, point, Anchor::Center);
}

void CheatController::setCheatLayer() {
    if (!consoleRoot) return;
    // The panel is built once and afterwards only shown and hidden, which is how its text and
    // results survive a closing.
    if (!panel_) createPanel();
    panel_->setVisible(true);
    isOpen_ = true;
}

void CheatController::createPanel() {
    // The drawn button measures 80 * 1.2 = 96 by 60 * 1.2 = 72 from the origin of `kRunArea`,
    // while touches are tested against the unscaled area.
    const engine::Size runButtonSize{kRunArea.size.width * kRunButtonScale, kRunArea.size.height * kRunButtonScale};
    panel_ = engine::make<Node>();
    inputField = createInputField();
    // The backdrop is added first and the white box before the field, so that the typed text lies
    // over both.
    panel_->addChild(createBox({{}, vell_graphics::getVisibleSize()}, engine::kBlack, kBackdropOpacity));
    panel_->addChild(createBox(kInputArea, engine::kWhite));
    panel_->addChild(inputField.get());
    panel_->addChild(createBox({kRunArea.origin, runButtonSize}, kRunButtonColor));
    consoleRoot->addChild(panel_.get(), kPanelZOrder);
}

void CheatController::resetCheatLayer() {
    if (!panel_) return;
    // The focus is given up before the panel is hidden, or a field that nobody sees would go on
    // holding it.
    if (inputField->hasFocus()) engine::director().input().setFocus(nullptr);
    panel_->setVisible(false);
    isOpen_ = false;
}

// The two areas overlap, and there the input box wins.
void CheatController::touchesBeganCheatLayer(const engine::Touch& touch) {
    if (!isOpen_) return;
    const engine::Vec2 point = toLocal(touch.location);
    // At (520, 580) a touch lies in both areas and focuses the field; at (520, 610) it is above
    // the input box, which ends at y = 600, and runs the command.
    if (kInputArea.contains(point)) {
        inputField->attachWithIME();
    } else if (kRunArea.contains(point)) {
        runCheatCommand();
    } else {
        resetCheatLayer();
    }
}

void CheatController::keyBeganCheatLayer(engine::Key key) {
    using engine::Key;
    if (!isOpen_) return;
    // The cursor is unsigned, so it is compared with 0 before 1 is taken off. With three entries
    // and the cursor at 2, Up recalls entry 1, and Down does nothing because 2 + 1 is not below 3.
    // An empty history fails both tests.
    if ((key == Key::Up || key == Key::F11) && historyCursor > 0) recall(historyCursor - 1);
    if ((key == Key::Down || key == Key::F12) && historyCursor + 1 < history.size()) recall(historyCursor + 1);
}

// Expects a valid index into `history`, which `keyBeganCheatLayer` has checked. The recalled text
// is not run until the run button is touched.
void CheatController::recall(std::size_t entry) {
    historyCursor = entry;
    inputField->setString(history[entry]);
}

void CheatController::runCheatCommand() {
    if (!inputField) return;
    const std::string line = inputField->getString();
    addCheatResultMessage(runCheatLine(line));
    remember(line);
}

void CheatController::remember(const std::string& command) {
    // Compares with the latest entry alone: running a, b, a stores three entries, while a, a
    // stores one. A repeat leaves the cursor where it was.
    if (!history.empty() && history.back() == command) return;
    // Taken before the push, the size is the index that the new entry gets, so the cursor rests on
    // the command just run and the first Up shows the one before it.
    historyCursor = history.size();
    history.push_back(command);
}

void CheatController::addCheatResultMessage(const std::string& text) {
    if (!panel_) return;
    resultLines.push_back(text);
    // Each call adds one entry, so dropping one is enough to hold the limit: the 21st pushes out
    // the first. An answer that contains line breaks still counts as one entry.
    if (resultLines.size() > kShownResults) resultLines.pop_front();

    std::string lines;
    for (const std::string& line : resultLines) lines += line + "\n";
    TextAdvance* label = TextAdvance::create(lines, kResultListStyle);
    // The new label is made before the old one goes. If that fails, the old list stays on the
    // panel, and the stored line appears with the next label that succeeds.
    if (!label) return;
    if (Node* previous = panel_->getChildByName(kResultListName)) previous->removeFromParent();
    label->setName(kResultListName);
    panel_->addChild(label);
}
