#pragma once

#include "data/kinds.h"
#include "scenes/stroll/stroll_side_scene.h"

/// The costume room. It shows the four sets until a dog is chosen from its list, and from then on that dog in each of
/// its five looks, to buy or to put on. A costume dresses every dog of a level.
class VLUiSceneCostume : public StrollSideScene {
public:
    static constexpr char kKeycode[] = "scene_stroll_costume";

    bool initialize() override;

private:
    static constexpr int kNoDog = 0;

    // costume_room.cpp: the banners and the list.
    void createSetPageButton();
    void turnSetPage(int page);
    void createCostumePageButton();
    void turnCostumePage(int page);
    void drawDogList();
    void chooseDog(int level, UiRef icon);

    // costume_panel.cpp: the chosen dog in the look of the current page.
    CostumeType shownSet() const { return static_cast<CostumeType>(costumePage - 1); }
    void drawDogCostume();
    void drawDog();
    void drawOffer(const std::string& moneyId, std::int64_t price);
    void drawPieces(const std::string& pieceId, std::int64_t needed);
    void showFootPrint();
    void equip();
    void buy(const std::string& moneyId, std::int64_t price);
    void tell(const std::string& textKey);

    UiRef banners_;
    UiRef panel_;
    int setPage = 1;
    int costumePage = 1;
    int selectLevel = kNoDog;
};
