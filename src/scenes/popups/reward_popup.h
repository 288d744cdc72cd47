#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/property.h"
#include "ui/ui_scene.h"

enum class BgType;
class VLUiSceneEpisode;
class VLUiSceneQuestPopup;
class VLUiSceneStroll;
class VLUiSceneStrollUpgrade;

/// Which set-up has filled a common popup.
enum class CommonType {
    None = 0,
    Reward = 1,
    DoubleBonesOffer = 2,
    PoopOffer = 3,
    DoubleFootPrintsOffer = 4,
    StrollPoopOffer = 5,
    EpisodeGet = 7,
    StrollEnd = 8,
    Text = 9,
    QuestReject = 10,
    CopyCancel = 11,
    InfiniteFoodOffer = 12,
};

/// The common popup: the one small dialog for messages, rewards, questions and video offers. Its opener calls one
/// set-up right after the push. The back key and the close button close it without running either button's command.
class VLUiSceneRewardPopup : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_common_popup";

    using Command = std::function<void()>;

    /// Closes the top scene.
    static void dismiss();

    struct Button {
        std::string captionKey{};
        Command command = dismiss;  ///< Any other command closes the popup itself, if it wants to.
    };

    /// What a popup shows. A title, picture or left caption that is left empty is hidden.
    struct Content {
        std::string titleKey{};
        std::string body{};
        std::string picture{};
        std::string pictureText{};
        Button left{};
        Button right{};
    };

    bool initialize() override;

    PROPERTY(CommonType, Type);

    /// What every set-up comes down to; by itself, for a popup that only one screen needs.
    void fill(const Content& content);

    // reward_popup.cpp: messages and questions.

    void setCommonTextPopup(const std::string& text);
    /// Shows what the caller has paid, and saves everything.
    void setRewardPopup(const std::string& moneyId, std::int64_t amount);
    /// Each button closes the popup and then answers: true to cancel the copy.
    void setCopyCancelPopup(const std::function<void(bool)>& answer);

    // reward_popup_offers.cpp: the yard's video offers. No offer uses its opener, which may be gone when it pays.

    void setAd1Popup(VLUiScene* opener);
    void setAd2Popup(VLUiScene* opener);
    void setInfinifyFoodPopup(int seconds);

    // reward_popup_stroll.cpp: the stroll's offers and its question.

    void setAd3Popup(VLUiSceneStroll* stroll, VLUiSceneStrollUpgrade* upgrades);
    void setAd4Popup(VLUiSceneStroll* stroll, VLUiSceneStrollUpgrade* upgrades);
    /// Either button leads to a walk on that stage.
    void setStrollBuffPopup(VLUiSceneStroll* stroll, BgType stage);
    /// Stops the dogs, and asks whether to end the walk.
    void setStrollEndPopup(VLUiSceneStroll* stroll);

    // These two lie beside the screens that open them.

    void setEpisodeGetPopup(VLUiSceneEpisode* episodes, const std::string& imagePath, const std::string& name);
    void setQuestRejectPopup(VLUiSceneQuestPopup* quest);

private:
    /// The poop for which a video is offered, in the yard and on the stroll.
    static constexpr int kVideoPoop = 4;

    /// An offer of a video for that money. Its right button asks for an account, and `pay` runs after the video.
    Content videoOffer(const std::string& moneyId, const std::string& rewardText, Command pay);
    Content poopOffer(Command pay);
    /// Adds and logs `kVideoPoop`.
    static void addVideoPoop();
};

/// Each pushes a common popup with that set-up.
void pushTextPopup(const std::string& text);
void pushRewardPopup(const std::string& moneyId, std::int64_t amount);
