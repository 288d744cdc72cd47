#pragma once

#include <memory>
#include <string>

#include "core/property.h"
#include "model/dog.h"
#include "progress/rule_hooks.h"
#include "ui/ui_scene.h"

class DogBundle;

/// The hotel: a second field, where dogs wait without taking up room in the yard, and where the copy machine stands.
/// It holds no game data, only which kind of dog is chosen at the desk and which dog the player's finger holds.
class VLUiSceneHotel : public VLUiScene, public HotelView {
public:
    static constexpr char kKeycode[] = "scene_hotel";

    bool initialize() override;
    void update(float dt) override;
    void refresh() override;
    bool touchesBegan(const engine::Touch& touch) override;
    void touchesMoved(const engine::Touch& touch) override;
    bool touchesEnded(const engine::Touch& touch) override;

    void drawDog(const std::shared_ptr<Dog>& dog) override;
    /// The dog must still be in the hotel.
    void removeDog(DogId id) override;
    void redrawTopMoney() override;
    /// The desk shows the chosen kind, whichever kind's numbers have changed.
    void redrawSelectDogCount(const std::string& keycode) override;
    void redrawOptionRedDot();

    /// Shows the extend button while an extension is left, and its dead twin after the last.
    void createExtendButton();
    /// Floats a piece of good news over the hotel.
    void runMsg(const std::string& text);

    /// Whether the grid of all known kinds is open. No dog can be picked up meanwhile.
    bool isSelectMode() const { return isSelectMode_; }
    void setSelectMode(bool isOpen);
    PROPERTY(bool, RefreshDogSelectList);  ///< Asks the next update to redraw the grid and the desk.

private:
    // hotel_scene.cpp
    void createReturnBaseButton();
    void createOptionButton();
    void createCopyMachineButton();
    void openExtension();
    void openCopyMachine(const Dog* dropped);
    void drawCopyMachineButton();

    // hotel_desk.cpp
    void createSelectGroupButton();
    void createCheckInButton();
    void createCheckOutButton();
    void redrawSelectDogList();
    void drawDogGroupObject(const DogBundle& dog, UiRef cell);
    void drawSelectDogCount();
    void selectKind(const std::string& keycode);
    void checkIn();
    void checkOut();
    void finishMove();
    void refuseMove(const std::string& textKey);

    // hotel_field.cpp
    void updateDogs(float dt);
    void walkDogs(float dt);
    std::shared_ptr<Dog> findDogAt(engine::Vec2 point) const;
    bool isAtCopyMachine(const Dog& dog) const;

    std::string selectDogKeycode = "dog01";
    UiRef fieldObject;
    UiRef dogParent;
    UiRef effectParent2;
    std::shared_ptr<Dog> touchDog;
    float moveCheckTime = 0;
    bool isDogDrawn = false;
    bool isCopyDoneSound = false;
    bool isSelectMode_ = false;
};
