/*
 * Redraws the money line, notice strip, red dots, buff dog and hotel light of the main screen. The
 * update methods take the frame time and act when their own period has passed, while the redraw
 * methods draw from the current progress at once. updateNotice has a second duty: its 15 second
 * beat also saves eight kinds of data, so changing the notice period changes how often these are
 * written.
 */
#include <algorithm>

#include "core/date_time.h"
#include "data/mission_loader.h"
#include "data/notice_loader.h"
#include "data/unique_dog_loader.h"
#include "data/unique_dog_skill_loader.h"
#include "engine/action.h"
#include "model/money_ids.h"
#include "model/saturate.h"
#include "nodes/text_advance.h"
#include "progress/episode_progress.h"
#include "progress/gaevolution_progress.h"
#include "progress/game_config_progress.h"
#include "save/save_sync.h"
#include "scenes/hotel/copy_status.h"
#include "scenes/play/mission_state.h"
#include "scenes/play/play_scene.h"
#include "scenes/shared/counters.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/tick.h"

namespace {

constexpr float kNoticeSeconds = 15;
constexpr float kRedDotSeconds = 1;
constexpr float kHotelBlinkSeconds = 0.5f;

constexpr TextOptions kNoticeLook{
    .position = {350, 0}, .fontSize = 26, .color = {253, 247, 235}, .anchor = Anchor::Left};
constexpr float kNoticeTravelPoints = 700;
constexpr float kNoticePointsPerByte = 22;
constexpr float kNoticeBytesPerSecond = 16;

constexpr SaveDataType kSavedByTicker[] = {
    SaveDataType::Configuration,     SaveDataType::GameMoney, SaveDataType::Dog,
    SaveDataType::DogCollection,     SaveDataType::Upgrade,   SaveDataType::Mission,
    SaveDataType::SocialAchievement, SaveDataType::Episode,
};

}  // namespace

void VLUiSceneBase::redrawTopMoney() {
    // The occupancy includes dogs still running in, so the figure goes up when food is served and
    // not when its dog arrives.
    drawOccupancy(ui("name_dog_money1"), getOccupancy(), UpgradeLoader::getInstance()->getValue(UpgradeType::maxdog));
    drawBalance(ui("name_dog_money2"), money::kBones);
    drawBalance(ui("name_dog_money3"), money::kPoop);
    drawBalance(ui("name_dog_money4"), money::kTins);
}

void VLUiSceneBase::updateNotice(float dt) {
    if (!tick(noticeTime, kNoticeSeconds, dt)) return;
    drawNotice();
    // Declared before the loop, so that it spans all the saves.
    const SavePass pass(SavePass::For::SeveralKinds);
    for (const SaveDataType kind : kSavedByTicker) ::save(kind);
}

void VLUiSceneBase::drawNotice() {
    using namespace engine::actions;
    if (!noticeBg) return;
    // The old text goes even when no new notice is found, which leaves the strip empty.
    noticeBg.get()->removeAllChildren();
    const auto notice = NoticeLoader::getInstance()->getNextRandomNoticeBundle();
    if (!notice) return;

    // The length is in bytes, so texts with multi-byte characters get more time and distance. At
    // 32 bytes the move takes 15 + 32 / 16 = 17 seconds and covers 700 + 22 * 32 = 1404 points to
    // the left.
    const auto bytes = static_cast<float>(notice->getText().size());
    const float seconds = kNoticeSeconds + bytes / kNoticeBytesPerSecond;
    const engine::Vec2 travel{-kNoticeTravelPoints - kNoticePointsPerByte * bytes, 0};
    auto* carrier = VellNode::create();
    carrier->addChild(TextAdvance::create(notice->getText(), kNoticeLook));
    carrier->runAction(sequence({moveBy(seconds, travel), delay(seconds), removeSelf()}));
    noticeBg.get()->addChild(carrier);
}

void VLUiSceneBase::updateRedDot(float dt) {
    if (redDotTime < kRedDotSeconds) {
        redDotTime += dt;
    } else if (menuState == Menu::None) {
        redrawRedDot();
        redDotTime = 0;
    } else {
        // The timer stays at its end while a menu is open, so the dot is counted afresh in the
        // first frame after the menu closes.
        ui("name_menu3_reddot").hide();
    }
}

void VLUiSceneBase::redrawRedDot() {
    const auto isReached = [](const auto& entry) {
        return missionStateOf(entry.second->Type) == MissionState::Reached;
    };
    const auto count = std::ranges::count_if(MissionLoader::getInstance()->getMissionInfoBundles(), isReached);
    ui("name_menu3_reddot").show(count > 0);
    if (count > 0) ui("name_menu3_reddot_value").number(count);
}

void VLUiSceneBase::redrawEpisodeRedDot() {
    const std::int64_t now = vell_util::DateTime().getTotalSeconds();
    // Saturating, so that an extreme stored time cannot overflow. A clock set back gives a
    // negative wait and no dot.
    const std::int64_t waited = saturatedDifference(now, EpisodeProgress::getInstance()->getAdCoolTimeSecond());
    ui("name_episode_reddot").show(waited > EpisodeProgress::kAdCoolTimeSeconds);
}

void VLUiSceneBase::redrawBuffDogInfo() {
    const auto dog = UniqueDogLoader::getInstance()->getBundle(GaevolutionProgress::getInstance()->getEquipUniqueDog());
    const UiRef icon = ui("name_buffdog_icon").show(dog != nullptr);
    if (!dog) return;
    icon.picture(dog->getIconImageOn());
    if (const auto skill = UniqueDogSkillLoader::getInstance()->getBundle(dog->getPassiveSkill())) {
        ui("name_buffdog_text").text(skill->getSkillInfo());
    }
}

void VLUiSceneBase::updateHotelBlink(float dt) {
    if (!tickOnTime(CopyClocks::getInstance()->hotelBlinkTime, kHotelBlinkSeconds, dt)) return;
    const bool isDone = isCopyDone();
    const UiRef light = ui("name_hotel_dark_button");
    // While the copy is done the light flips on each half-second tick; otherwise it is hidden.
    light.show(isDone && !light.isVisible());
    // hotelBlinkOn still holds the last tick's answer, so the sound plays when the copy is first
    // found done and not on each blink.
    if (isDone && !hotelBlinkOn) sound::play(sound::kReady);
    hotelBlinkOn = isDone;
}

// The veil stays off a photo, which is taken at the end of the frame.
void VLUiSceneBase::checkBurnInOption() {
    const bool isPosing = ui("name_screenshot_stamp").isVisible();
    ui("name_burnin_object").show(GameConfigProgress::getInstance()->getBurnIn() && !isPosing);
}
