#pragma once

#include "account/flow_result.h"
#include "core/property.h"
#include "ui/ui_scene.h"

/// The title. After three seconds it logs in and loads the player's data, then asks for the field. Only a server that
/// demands a newer client keeps the player here; any other failure means playing offline.
class VLUiSceneTitle : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_title";

    void update(float dt) override;
    void redrawBackground(int index);

    /// While on, the title waits until the terms are accepted. This edition leaves it off.
    PROPERTY(bool, TermsPrompt);

private:
    bool isHeldByTerms() const;
    void offerTermsOnce();
    void finishLogin(const FlowResult& result);
    void showUpdateMessage();
    void createUpdateButton();

    float elapsedSeconds_ = 0;
    bool loginStarted_ = false;
};
