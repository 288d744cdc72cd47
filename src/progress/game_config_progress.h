#pragma once

#include "core/property.h"
#include "core/singleton.h"

/// The player's switches and one-time flags. Only the two sound setters can save; after any other, the caller does.
class GameConfigProgress : public Singleton<GameConfigProgress> {
public:
    /// Clears the guides, the terms and the switches, but for sound, `StopFusion` and the hidden menus.
    void initalize();

    bool getSoundEffect() const { return soundEffect_; }
    bool getSoundBgm() const { return soundBgm_; }
    void setSoundEffect(bool on, bool save);

    /// Switching the music on starts a random track.
    void setSoundBgm(bool on, bool save);

    PROPERTY(bool, BurnIn);

    // The switches of the automatic skills.
    PROPERTY(bool, AutoHowling);
    PROPERTY(bool, AutoFusion);
    PROPERTY(bool, AutoFood);
    PROPERTY(bool, AutoStroll);
    PROPERTY(bool, StopDog);
    PROPERTY(bool, StopFusion);
    PROPERTY(bool, CrossGod);  ///< A merge may skip a level.

    // The guides that the player has seen.
    PROPERTY(bool, Guide);
    PROPERTY(bool, GuideFusion);
    PROPERTY(bool, StrollGuide);
    PROPERTY(bool, HotelGuide);
    PROPERTY(bool, GaevolutionGuide);

    // The play field's hidden menus; not saved.
    PROPERTY(bool, LeftUiHide);
    PROPERTY(bool, RightUiHide);
    PROPERTY(bool, AllUiHide);

    PROPERTY(bool, Terms);  ///< The terms are accepted; this has a save record of its own.

private:
    bool soundEffect_ = true;
    bool soundBgm_ = true;
};
