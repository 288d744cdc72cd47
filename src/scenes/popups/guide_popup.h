#pragma once

#include "scenes/shared/paged_guide.h"

/// The yard's guide. Its opener calls one of the set-ups right after the push.
class VLUiSceneGuide : public PagedGuide {
public:
    static constexpr char kKeycode[] = "scene_guide_popup";

    /// The whole guide, which is then saved as seen.
    void setDefaultGuide();
    /// One page on merging, for a player who has yet to try it.
    void setFusionGuide();
    /// One page for the player's first dogs.
    void setFirstGuide();
};
