/*
 * Keeps the pictures on a field in step with the dogs and the food they stand for. A picture is a
 * node with one sprite per look; drawing finds it by name, builds it if it is absent, shows one
 * look and places it by the model's position. Walking takes the same path but gives up when there
 * is no picture. Removal uses the same names, so the names made for drawing and for removing must
 * stay equal. Dogs are found through a shared cache of weak references, food and its runners by
 * searching the parent.
 */
#include <array>
#include <unordered_map>

#include "core/singleton.h"
#include "data/dog_loader.h"
#include "data/food_loader.h"
#include "data/unique_dog_loader.h"
#include "engine/weak.h"
#include "model/dog_manager.h"
#include "model/dog_stroll_manager.h"
#include "model/food.h"
#include "model/saturate.h"
#include "nodes/node_helpers.h"
#include "nodes/sprite_advance.h"
#include "progress/costume_progress.h"
#include "progress/gaevolution_progress.h"
#include "ui/ui_helper.h"

using engine::Node;
using engine::Vec2;

namespace {

constexpr engine::Size kPictureSize{100, 100};
constexpr float kLayerScale = 0.8f;
constexpr engine::Color3B kRunnerTint{150, 150, 150};
constexpr int kRunnerStridePoints = 30;
// One fixed name without an id: drawing another unique dog on the same parent updates the picture
// that is there.
constexpr char kUniqueDogName[] = "UniqueDog";

/// By `CostumeType`.
constexpr std::array kCostumeFolders{"dog/", "costume/01/", "costume/02/", "costume/03/", "costume/04/"};

// A dog's picture has one layer for each of its looks, and shows one at a time.
constexpr char kRestLayer[] = "ImgA";
constexpr char kStepLayer[] = "ImgB";
constexpr char kPoseLayer[] = "ImgC";

struct Layer {
    std::string name;
    std::string path;
};
using Layers = std::vector<Layer>;

/// None for an unknown dog.
Layers dogLayers(const std::string& keycode) {
    const auto record = DogLoader::getInstance()->getDogBundle(keycode);
    if (!record) return {};
    // The costume depends on the dog's level, so dogs of different levels can be dressed
    // differently at the same time.
    const CostumeType costume = CostumeProgress::getInstance()->getEquipCostumeType(record->getLevel());
    const std::string stem = UiHelper::getCostumeFolder(costume) + keycode;
    return {{kRestLayer, stem + "a.png"}, {kStepLayer, stem + "b.png"}, {kPoseLayer, stem + "c.png"}};
}

Layers uniqueDogLayers(const UniqueDogBundle& record) {
    const auto path = [](const std::string& image) { return "dog_unique/" + image + ".png"; };
    return {{kRestLayer, path(record.getIconA())},
            {kStepLayer, path(record.getIconB())},
            {kPoseLayer, path(record.getIconC())}};
}

/// Finds the dogs' pictures without searching their parent, which every dog would otherwise do in every frame.
class DogPictures : public Singleton<DogPictures> {
public:
    // A cached node counts while it is alive and still a child of this parent; otherwise the
    // parent is searched and the result replaces the entry. The key is the name alone, so two
    // parents that use the same name take turns in one entry: the answer stays right, but each
    // switch costs a search. A null result is searched for again at the next call.
    Node* find(const Node& parent, const std::string& name) {
        engine::Weak<Node>& known = byName_[name];
        if (!known || known->getParent() != &parent) known = parent.getChildByName(name);
        return known.get();
    }

private:
    std::unordered_map<std::string, engine::Weak<Node>> byName_;
};

// The layers get their names here, by which showOnly and flip find them later. They share anchor
// and scale, so a change of look does not shift the dog. With no layers the result is an empty
// picture that can still be placed.
Node* addPicture(Node& parent, const std::string& name, const Layers& layers, bool flipped) {
    VellNode* picture = VellNode::create();
    const SpriteOptions options{
        .anchor = Anchor::LeftBottom, .scaleX = kLayerScale, .scaleY = kLayerScale, .flipX = flipped};
    for (const Layer& layer : layers) {
        picture->addChild(SpriteAdvance::create(vell_graphics::getTextureFromPath(layer.path), options), 0, layer.name);
    }
    // The sprites hang from the lower left corner, and a plain node has no extent of its own. This
    // size, with the anchor in the middle, is what centres the picture on its position.
    picture->setContentSize(kPictureSize);
    picture->setAnchorPoint(vell_graphics::getAnchorToAnchorPoint(Anchor::Center));
    parent.addChild(picture, 0, name);
    return picture;
}

/// Lower pictures are drawn over higher ones.
void place(Node& picture, Vec2 onField, float lift = 0) {
    // Field positions count from the view's corner but the parent's origin is the view's centre,
    // hence the subtraction. The lift is added after the division, so it is not scaled with the
    // position.
    picture.setPosition((onField - engine::kViewSize.center()) / vell_util::isRealScaleY(&picture) + Vec2{0, lift});
    // A dog at y = 100 gets order -100 and lies over one at y = 300 with -300. The lift is left
    // out, so a hop does not change which dog is in front.
    picture.setZOrder(saturatedCast<int>(-onField.y));
}

void showOnly(const Node& picture, std::string_view layerName) {
    for (Node* layer : picture.getChildren()) {
        // Children with other names are not looks and keep their visibility.
        if (layer->getName().starts_with("Img")) layer->setVisible(layer->getName() == layerName);
    }
}

void flip(const Node& picture, std::initializer_list<const char*> layerNames, bool flipped) {
    for (const char* name : layerNames) {
        // A picture built without layers, as for an unknown dog, has nothing to turn.
        if (auto* layer = picture.getChildByName<SpriteAdvance>(name)) layer->setFlippedX(flipped);
    }
}

Vec2 positionOf(const DogMotion& dog) {
    return {static_cast<float>(dog.getPosX()), static_cast<float>(dog.getPosY())};
}

// makeLayers runs only when the picture has to be built, which spares the lookups in later draws.
// It also means that an existing picture keeps the sprites it was built with; it must be removed
// before a draw can give it others. A new picture is flipped when x is even, at 120 for example,
// and not at 121.
void drawStanding(Node& parent, const std::string& name, const DogMotion& dog, const auto& makeLayers) {
    Node* picture = DogPictures::getInstance()->find(parent, name);
    if (picture) {
        // From the second draw on the dog's own direction counts. All three looks turn together,
        // so switching between them keeps the direction.
        flip(*picture, {kRestLayer, kStepLayer, kPoseLayer}, dog.getIsViewLeft());
    } else {
        // New dogs face either way, without using up a random number.
        picture = addPicture(parent, name, makeLayers(), saturatedCast<int>(dog.getPosX()) % 2 == 0);
    }
    showOnly(*picture, dog.getIsAction() ? kPoseLayer : kRestLayer);
    place(*picture, positionOf(dog));
}

// Needs an earlier standing draw to have built the picture. The pose is neither shown nor turned
// here; the next standing draw turns it again.
void drawWalking(const Node& parent, const std::string& name, const DogMotion& dog, float lift) {
    Node* picture = DogPictures::getInstance()->find(parent, name);
    if (!picture) return;
    showOnly(*picture, dog.getToggleImg() ? kStepLayer : kRestLayer);
    flip(*picture, {kRestLayer, kStepLayer}, dog.getIsViewLeft());
    place(*picture, positionOf(dog), lift);
}

// A null dog still loses its picture, since the dog may be gone before it. A null parent leaves
// the dog's state untouched too. The bare pointer is used during this call and not kept.
void removeDog(Node* parent, const std::string& name, DogMotion* dog) {
    if (!parent) return;
    if (dog) {
        dog->setIsAction(false);
        dog->setIsMove(false);
        dog->setToggleImg(false);
    }
    parent->removeChildByName(name);
}

// The prefixes keep a food and its runner apart under one parent, and both apart from the dogs,
// whose names are bare ids.
std::string foodName(std::int64_t id) {
    return "food" + std::to_string(id);
}

std::string runnerName(std::int64_t id) {
    return "foodDog" + std::to_string(id);
}

// A runner has no pose, so that layer is dropped before its sprite is made. The direction is set
// here once: a runner at x = 100 with food at x = 300 is flipped, and drawRunFoodDog does not turn
// it again.
Node* addRunner(Node& parent, const Food& food) {
    Layers layers = dogLayers(food.keycode);
    std::erase_if(layers, [](const Layer& layer) { return layer.name == kPoseLayer; });
    Node* runner = addPicture(parent, runnerName(food.id), layers, food.target.x > food.runner.x);
    for (Node* layer : runner->getChildren()) layer->setColor(kRunnerTint);
    return runner;
}

}  // namespace

std::string UiHelper::getCostumeFolder(CostumeType costume) {
    const auto index = static_cast<std::size_t>(costume);
    // A value beyond the table falls back to the first folder. A negative one turns into a huge
    // index in the cast and ends there as well.
    return kCostumeFolders[index < kCostumeFolders.size() ? index : 0];
}

void UiHelper::drawDogImage(VLUiObject* parent, const std::shared_ptr<Dog>& dog) {
    if (!parent || !dog) return;
    drawStanding(*parent, std::to_string(dog->getUniqueID()), *dog, [&] { return dogLayers(dog->getKeycode()); });
}

void UiHelper::drawWalkDogImage(VLUiObject* parent, const std::shared_ptr<Dog>& dog) {
    if (!parent || !dog) return;
    const auto jump = DogStrollManager::getInstance()->getDogJump(dog->getUniqueID());
    // A dog without a jump walks on the ground, with a lift of 0.
    drawWalking(*parent, std::to_string(dog->getUniqueID()), *dog, jump ? jump->getJumpY() : 0);
}

void UiHelper::drawUDogImage(VLUiObject* parent, const std::shared_ptr<EquipUniqueDog>& dog) {
    if (!parent || !dog) return;
    const auto record = UniqueDogLoader::getInstance()->getBundle(dog->getKeycode());
    // The record is checked before the lambda can use it; the lambda borrows it and runs within
    // this call.
    if (record) drawStanding(*parent, kUniqueDogName, *dog, [&] { return uniqueDogLayers(*record); });
}

void UiHelper::drawWalkUDogImage(VLUiObject* parent, const std::shared_ptr<EquipUniqueDog>& dog) {
    if (!parent || !dog) return;
    if (UniqueDogLoader::getInstance()->getBundle(dog->getKeycode())) drawWalking(*parent, kUniqueDogName, *dog, 0);
}

void UiHelper::drawFoodImage(VLUiObject* parent, const Food& food) {
    if (!parent) return;
    Node* picture = parent->getChildByName(foodName(food.id));
    if (!picture) {
        // The record is needed only to build the picture. A food of unknown level gets none, and
        // the lookup is repeated at the next draw.
        const auto record = FoodLoader::getInstance()->getFoodBundle(static_cast<int>(food.level));
        if (!record) return;
        picture = addPicture(*parent, foodName(food.id), {{"Img", record->getIcon() + ".png"}}, false);
    }
    showOnly(*picture, "Img");
    place(*picture, food.target);
}

void UiHelper::drawRunFoodDog(VLUiObject* parent, const Food& food) {
    if (!parent) return;
    Node* runner = parent->getChildByName(runnerName(food.id));
    // The look changes every 30 points of x: 0 to 29 rests, 30 to 59 steps, and 60 starts over. At
    // x = 95 the remainder is 35, so the dog steps. A runner that is still to be built begins at
    // rest.
    const bool inStep = runner && static_cast<int>(food.runner.x) % (2 * kRunnerStridePoints) >= kRunnerStridePoints;
    if (!runner) runner = addRunner(*parent, food);
    showOnly(*runner, inStep ? kStepLayer : kRestLayer);
    place(*runner, food.runner);
}

void UiHelper::removeDogImage(VLUiObject* parent, DogId id) {
    removeDog(parent, std::to_string(id), DogManager::getInstance()->findDog(id).get());
}

void UiHelper::removeHotelDogImage(VLUiObject* parent, DogId id) {
    removeDog(parent, std::to_string(id), DogManager::getInstance()->findHotelDog(id).get());
}

void UiHelper::removeUDogImage(VLUiObject* parent) {
    removeDog(parent, kUniqueDogName, GaevolutionProgress::getInstance()->getEquipDog().get());
}

void UiHelper::removeFoodImage(VLUiObject* parent, std::int64_t foodId) {
    if (!parent) return;
    parent->removeChildByName(foodName(foodId));
    parent->removeChildByName(runnerName(foodId));
}
