// How a scene turns layout records into objects.

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>

#include "core/number_text.h"
#include "core/text.h"
#include "engine/missing.h"
#include "nodes/graphics.h"
#include "ui/ui_loader.h"
#include "ui/ui_manager.h"

using vell_util::isEmptyText;
using Type = VLUiObjectType;

namespace {

constexpr engine::Size kDimmingBoxSize{2000, 2000};
constexpr int kObjectZOrder = 1;         // above the parent's own display child
constexpr long long kMostRepeats = 100;  // along one side; far more than fit on a screen
constexpr long long kHighestNameOffset = 10'000;

/// The groups that are being inserted at this moment, one inside the other.
std::set<std::string> openGroups;

// An empty name stays empty, so a copy of a record without a parent does not come to name one
// called "_3".
std::string numbered(const std::string& name, int number) {
    return isEmptyText(name) ? name : name + "_" + std::to_string(number);
}

// Cells fill row by row: cell 7 of 3 columns is column 1, row 2, so steps of 100 and -50 give
// (100, -100). Callers pass at least 1 column, as the count divides.
engine::Vec2 gridOffset(int cell, int columns, int xStep, int yStep) {
    const long long column = cell % columns;
    const long long row = cell / columns;
    return {static_cast<float>(column * xStep), static_cast<float>(row * yStep)};
}

/// A row's pictures may reach a little past its box, as a pressed button swells, so a frame leaves a row out only
/// once the row lies a whole box away from the clip. A row without a box is always drawn.
std::optional<engine::Rect> cullingBoxOf(const VLUiObjectData& row) {
    const auto [width, height] = row.boxSize;
    if (!(width > 0 && height > 0)) return std::nullopt;
    const engine::Vec2 corner = vell_graphics::getAnchorToPosition({}, row.boxSize, row.anchor);
    return engine::Rect{{corner.x - width, corner.y - height}, {3 * width, 3 * height}};
}

int repeatsOf(long long stated) {
    return static_cast<int>(std::clamp(stated, 1LL, kMostRepeats));
}

int copyCountOf(const UiObjectBundle& record) {
    const int cells = repeatsOf(record.getRepeatXCount()) * repeatsOf(record.getRepeatYCount());
    if (isEmptyText(record.getRepeatFixCount())) return cells;
    const int fixed = vell_util::stringToInt(uiManager().convertDataWithText(record.getRepeatFixCount(), ""));
    // Zero means the full grid. In a grid of 12 a count of 20 becomes 12 and one of -2 becomes 1.
    return fixed == 0 ? cells : std::clamp(fixed, 1, cells);
}

/// The objects that a list already holds, by name: the first child of each name, as a search by name would find.
/// One pass over the children, where a search for each of thousands of rows would pass over them all each time.
class ChildrenByName {
public:
    explicit ChildrenByName(const VLUiObject& parent) {
        // The rows of a scroll view hang below its content node, not the view itself. Without that
        // node the map stays empty and each search answers null.
        const engine::Node* holder = parent.getObjectType() == Type::ScrollView ? parent.scrollContent() : &parent;
        if (!holder) return;
        // The first child keeps its name's entry. One that is no VLUiObject is entered as null, so
        // find answers null for its name.
        for (engine::Node* node : holder->getChildren())
            children_.try_emplace(node->getName(), dynamic_cast<VLUiObject*>(node));
    }

    VLUiObject* find(const std::string& name) const {
        const auto found = children_.find(name);
        return found == children_.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<std::string, VLUiObject*> children_;
};

void growTo(std::vector<engine::Weak<VLUiObject>>& list, int lastNumber) {
    if (std::ssize(list) <= lastNumber) list.resize(lastNumber + 1);
}

}  // namespace

// Records are taken strictly in order, because one may open a parent for those after it until a
// closing record ends it.
void VLUiScene::readData(const std::string& layoutName, int opacity, bool useScreenAnchor, engine::Vec2 offset) {
    const auto group = UiLoader::getInstance()->getUiObjectGroup(layoutName);
    if (!group) return engine::reportMissing("layout", layoutName);
    if (opacity > 0) addDimmingBox(opacity, offset);
    for (const auto& record : *group) {
        VLUiObjectData data = VLUiObjectData::from(*record);
        data.position += offset;
        if (useScreenAnchor) {
            data.position =
                vell_graphics::getScreenAnchorPosition(data.position, data.screenAnchor, isPlacedAtScreenEdge(data));
        }
        if (record->getRepeat() != 0) {
            createRepeatedObjects(*record, data);
        } else {
            createUiObjectFromData(data);
        }
    }
}

void VLUiScene::addDimmingBox(int opacity, engine::Vec2 offset) {
    VLUiObjectData box;
    box.objectType = Type::ColorBox;
    box.screenAnchor = Anchor::Center;
    box.position = vell_graphics::getScreenAnchorPosition({}, Anchor::Center, true) + offset;
    box.boxSize = kDimmingBoxSize;
    box.color = engine::kBlack;
    box.opacity = opacity;
    createUiObjectFromData(box);
}

// True for a record placed straight on the scene or within an open parent of another type, such as
// a group; the innermost open parent alone decides. A named parent or a position of zero rules it
// out.
bool VLUiScene::isPlacedAtScreenEdge(const VLUiObjectData& data) const {
    if (!isEmptyText(data.parentKeyName) || data.position == engine::Vec2{}) return false;
    if (initParentStack_.empty()) return true;
    const Type parent = initParentStack_.back()->getObjectType();
    return parent != Type::ScrollView && parent != Type::State && parent != Type::Parent;
}

void VLUiScene::createRepeatedObjects(const UiObjectBundle& record, const VLUiObjectData& base) {
    const int columns = repeatsOf(record.getRepeatXCount());
    const int rows = repeatsOf(record.getRepeatYCount());
    // An offset of 5 with 3 columns and 2 rows numbers the copies 6 to 11, and the list grows to
    // 12 entries.
    const int firstNumber = std::clamp(record.getRepeatNameOffset(), 0LL, kHighestNameOffset) + 1;
    // A map keeps this reference good while the objects made below add lists of their own.
    ObjectList& copies = repeatLists_[base.keyName];
    growTo(copies, firstNumber + rows * columns - 1);
    for (int cell = 0, count = copyCountOf(record); cell < count; ++cell) {
        VLUiObjectData data = base;
        data.index = firstNumber + cell;
        data.keyName = numbered(base.keyName, data.index);
        // The parent and the linked command take the same number, so copy 3 of an icon in "row"
        // goes into "row_3".
        data.parentKeyName = numbered(base.parentKeyName, data.index);
        data.linkGameCommand = numbered(base.linkGameCommand, data.index);
        data.position += gridOffset(cell, columns, record.getRepeatXValue(), record.getRepeatYValue());
        copies[data.index] = createUiObjectFromData(data);
    }
}

VLUiObject* VLUiScene::createUiObjectFromData(const VLUiObjectData& data) {
    if (isClosingRecord(data)) {
        popInitObjectParent();
        return nullptr;
    }
    VLUiObject* object = VLUiObject::create(this, data);
    object->refresh();
    const bool hasCommand = !isEmptyText(data.command);
    const bool isCommandNode = hasCommand && data.objectType == Type::Command;
    if (hasCommand) uiManager().setCommandFunction(this, object, data.command);
    // Runs before the object is attached or registered, so it is not yet among the scene's objects
    // while the command runs. A command node goes no further than this.
    if (isCommandNode || data.isCommandBeginRun) object->runCommandFunction();
    if (isCommandNode) return nullptr;
    addObjectChild(data.keyName, object);
    // Follows the attaching, because a scroll bar looks for its view in its parent. It may also
    // build a whole group, or leave this object open for the records that follow.
    registerByType(object);
    object->setState(VLUiState::None);
    return object;
}

bool VLUiScene::isClosingRecord(const VLUiObjectData& data) const {
    switch (data.objectType) {
        case Type::State: return isEmptyText(data.stateKeyName);
        case Type::ScrollView: return data.scrollviewIndex < 1 && !initParentStack_.empty();
        case Type::Parent: return isEmptyText(data.insertGroupName);
        default: return false;
    }
}

void VLUiScene::registerByType(VLUiObject* object) {
    const VLUiObjectData& data = object->getBaseData();
    if (data.objectType == Type::Group) {
        createUiObjectFromDataByGroup(object, data);
    } else if (data.objectType == Type::State) {
        stateNodes_[data.stateKeyName] = object;
        pushInitObjectParent(object);
    } else if (data.objectType == Type::ScrollView && data.scrollviewIndex >= 1) {
        pendingScrollViews_.emplace_back(object);
        pushInitObjectParent(object);
    } else if (data.objectType == Type::Parent) {
        pushInitObjectParent(object);
    } else if (data.objectType == Type::ScrollBar && !isEmptyText(data.parentKeyName)) {
        if (auto* view = dynamic_cast<VLUiObject*>(object->getParent())) view->setScrollBar(object);
    }
}

void VLUiScene::createUiObjectFromDataByGroup(VLUiObject* object, const std::string& groupName) {
    if (!object || isEmptyText(groupName)) return;
    // A group that holds itself would never end.
    if (!openGroups.insert(groupName).second) return;
    pushInitObjectParent(object);
    readData(groupName, 0, false, {});
    // Takes off just the innermost parent, so the group's records must have closed each one they
    // opened.
    popInitObjectParent();
    // Taken out again so that the same group can go in side by side many times; only nesting
    // inside itself is refused.
    openGroups.erase(groupName);
}

void VLUiScene::createUiObjectFromDataByGroup(VLUiObject* object, const VLUiObjectData& data) {
    createUiObjectFromDataByGroup(object, data.insertGroupName);
}

void VLUiScene::popInitObjectParent() {
    if (!initParentStack_.empty()) initParentStack_.pop_back();
}

void VLUiScene::addObjectChild(const std::string& name, VLUiObject* object) {
    if (!object) return;
    const bool namesParent = !isEmptyText(object->getParentKeyName());
    VLUiObject* openParent = initParentStack_.empty() ? nullptr : initParentStack_.back();
    // A name wins over the open parent, and a name that finds nothing leads to the scene, not back
    // to the open parent.
    VLUiObject* parent = namesParent ? getUiObjectReverseByName(object->getParentKeyName()) : openParent;
    if (!parent) {
        addChild(object, kObjectZOrder, name);
    } else if (!namesParent && parent->getObjectType() == Type::ScrollView) {
        // Joins the view's content. An object that names the view as its parent is attached to the
        // view itself instead, as a scroll bar is.
        parent->addScrollViewChild(object);
    } else {
        parent->addChild(object, kObjectZOrder, name);
    }
    addObject(name, object);
}

void VLUiScene::createRepeatObjectsBySampleObject(VLUiObject* sample, VLUiObject* parent, int count, int columns,
                                                  int /*rows*/, int xStep, int yStep) {
    if (!sample || !parent) return;
    VLUiObjectData data = sample->getBaseData();
    data.visible = true;
    ObjectList& copies = repeatLists_[data.keyName];
    growTo(copies, count);
    const ChildrenByName existing(*parent);
    pushInitObjectParent(parent);
    for (int number = 1; number <= count; ++number) {
        const std::string name = numbered(data.keyName, number);
        data.position = sample->getBaseData().position + gridOffset(number - 1, std::max(columns, 1), xStep, yStep);
        VLUiObject* copy = existing.find(name);
        // A copy that exists is shown again where it stands; the position worked out above serves
        // only new ones.
        copies[number] = copy ? copy : createCopy(data, name);
        copies[number]->setVisible(true);
    }
    popInitObjectParent();
    resetExceptionState();
    // After 5 copies a count of 3 hides 4 and 5 and stops at 6, the first number without a copy.
    for (int number = count + 1; VLUiObject* spare = existing.find(data.keyName + "_" + std::to_string(number));
         ++number) {
        spare->setVisible(false);
    }
    parent->refreshScrollview(false);
}

// Unlike createUiObjectFromData, it sets and runs no command and leaves no parent open. The number
// is in the name alone; the data keeps the sample's key name.
VLUiObject* VLUiScene::createCopy(const VLUiObjectData& data, const std::string& name) {
    VLUiObject* copy = VLUiObject::create(this, data);
    copy->refresh();
    copy->setCullingBox(cullingBoxOf(data));
    addObjectChild(name, copy);
    if (data.objectType == Type::Group) createUiObjectFromDataByGroup(copy, data);
    return copy;
}

std::vector<UiRef> VLUiScene::makeRows(std::string_view list, std::string_view sample, int count, int columns) {
    const UiRef parent = ui(list);
    VLUiObject* model = parent[sample];
    // Even on a miss the answer has as many entries as were asked for, all empty handles, so a
    // screen can go through its rows without a test.
    if (!model || count < 0) return std::vector<UiRef>(std::max(count, 0));
    const engine::Size step = model->getBoxSize();
    // Rows run downwards, hence the negative height: with a box of 200 by 50 and 2 columns, copy 3
    // lies at (0, -50) from the sample.
    createRepeatObjectsBySampleObject(model, parent, count, columns, count, step.width, -step.height);
    const std::vector<VLUiObject*> copies = getRepeatArray(model->getBaseData().keyName);
    // Entry 0 stands for no copy, and entries past the count may be left from an earlier, longer
    // list.
    return {copies.begin() + 1, copies.begin() + 1 + count};
}

void VLUiScene::resetExceptionState() {
    VLUiState state = VLUiState::None;
    if (state_ == VLUiSceneState::Ready) state = VLUiState::Default;
    if (state_ == VLUiSceneState::Begin) state = VLUiState::BeginAction;
    if (state_ == VLUiSceneState::Closing) state = VLUiState::EndAction;
    for (VLUiObject* object : getObjects()) {
        // Only objects still at None are moved, so one that is pressed or already ending is left
        // alone. In the scene's other states they stay at None.
        if (object->getState() == VLUiState::None) object->setState(state);
    }
}
