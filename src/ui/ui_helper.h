#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/kinds.h"
#include "engine/texture.h"
#include "model/dog.h"
#include "ui/ui_object.h"

class Entity;
class EquipUniqueDog;
struct Food;

/// What several screens draw or write in the same way. A null parent or target makes an operation do nothing.
class UiHelper {
public:
    /// Where the pictures of dogs in that costume lie, with the closing slash.
    static std::string getCostumeFolder(CostumeType costume);

    // The pictures on a field: children of `parent`, whose origin is the screen's centre, named by their dog's or
    // food's id. A draw makes the picture or updates it; a walk only updates one that exists.

    static void drawDogImage(VLUiObject* parent, const std::shared_ptr<Dog>& dog);
    /// On a stroll the picture also hops.
    static void drawWalkDogImage(VLUiObject* parent, const std::shared_ptr<Dog>& dog);
    static void drawUDogImage(VLUiObject* parent, const std::shared_ptr<EquipUniqueDog>& dog);
    static void drawWalkUDogImage(VLUiObject* parent, const std::shared_ptr<EquipUniqueDog>& dog);
    static void drawFoodImage(VLUiObject* parent, const Food& food);
    static void drawRunFoodDog(VLUiObject* parent, const Food& food);
    /// These three also bring the dog to rest, if it still exists.
    static void removeDogImage(VLUiObject* parent, DogId id);
    static void removeHotelDogImage(VLUiObject* parent, DogId id);
    static void removeUDogImage(VLUiObject* parent);
    /// With the dog that runs to it.
    static void removeFoodImage(VLUiObject* parent, std::int64_t foodId);

    // Reactions: short animations that remove themselves, and end silently with their parent.

    /// Replaces all children of the target.
    static void runTextReaction(engine::Node* target, const std::string& text, engine::Color3B color);
    static void runTextReactionTopEffect(const std::string& text, engine::Color3B color);
    static void createTextReactionObject(engine::Node* holder, const std::string& text, engine::Color3B color);
    static void runMoneyReaction(VLUiObject* parent, engine::Vec2 position, const std::string& amount,
                                 const std::string& moneyId);
    /// After 1.5 s restarts the gift sled's cool time, hides `active`, shows `off` and calls back with true.
    static void runGiftShitActiveUiReaction(std::function<void(bool)> callback, VLUiObject* parent, VLUiObject* active,
                                            VLUiObject* off);
    /// Flashes the two icons in turn for 0.6 s, and leaves `on` shown.
    static void runFusionSkillActiveUiReaction(VLUiObject* parent, VLUiObject* active, VLUiObject* on);
    /// Shows the panel and slides it 340 points down.
    static void runQuestDoneUiShow(VLUiObject* panel);

    // Texts.

    /// "1,234,567".
    static std::string changeNumber(std::int64_t value);
    /// "1:05" or "1:02:05".
    static std::string timeToString(std::int64_t seconds);
    /// An upgrade's present value, or with `next` the arrow and the value to come, in colour tags. 0 and -1 are none.
    static std::string changeUpgradeValueString(UpgradeType type, double value, bool next);
    static std::string changeUpgradeValueString(StrollUpgradeType type, double value, bool next);
    static std::string getEntityColorCode(const std::shared_ptr<Entity>& entity);

    // Frames around the parent's origin. The first two take a side of 0 from 550 by 480, and answer the size drawn.

    static engine::Size createCommonPopupBox(engine::Node* parent, engine::Size size);
    static engine::Size createRoundPopupBox(engine::Node* parent, engine::Size size);
    /// Without a side picture, only the corners.
    static void createBoxOutline(engine::Node* parent, engine::Size size, const engine::TexturePtr& corner,
                                 const engine::TexturePtr& side);
    static void createInstantDescriptionBoxEdge(engine::Node* parent, engine::Size size);
};

constexpr int kCommifyBufferBytes = 32;

/// Writes the value with thousands separators and a final ".", and answers the buffer.
char* commify(std::int64_t value, char (&buffer)[kCommifyBufferBytes]);

void setUiObjectString(VLUiObject* object, const std::string& text);
void setUiObjectVisible(VLUiObject* object, bool visible);
