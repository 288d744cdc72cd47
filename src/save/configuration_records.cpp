/*
 * Ties settings, play time and cool times to the members of one JSON object through a table. Each
 * row pairs a key with a function that reads the game's value and one that applies a saved value,
 * and loading and saving walk the same rows. The values themselves live in two progress
 * singletons. The acceptance of the terms is a separate record outside the table.
 */
#include "model/saturate.h"
#include "progress/common_progress.h"
#include "progress/game_config_progress.h"
#include "save/record_values.h"
#include "save/records.h"

namespace {

using Config = GameConfigProgress;
using Common = CommonProgress;

Config& config() {
    return *Config::getInstance();
}

Common& common() {
    return *Common::getInstance();
}

/// One member of the configuration record. `load` gets null when the member is absent.
struct Setting {
    // Used for both directions, so after a renaming the value in an existing save would count as
    // absent.
    const char* key;
    std::function<Json()> save;
    std::function<void(const Json&)> load;
};

/// Unchanged unless the save holds a boolean.
Setting flag(const char* key, bool (Config::*get)() const, void (Config::*set)(bool)) {
    // The value now held is the fallback, so the setter runs even for an absent member, but then
    // changes nothing. The method pointers are captured by copy because the parameters are gone
    // once this function returns.
    return {key, [=] { return (config().*get)(); },
            [=](const Json& value) { (config().*set)(value.asBool((config().*get)())); }};
}

/// Setting one acts on the sound player, so an absent member must not set it at all.
Setting soundSwitch(const char* key, bool (Config::*get)() const, void (Config::*set)(bool, bool)) {
    return {key, [=] { return (config().*get)(); },
            [=](const Json& value) {
                // Passing false keeps the setter from saving while the record is still being
                // loaded.
                if (value.isBool()) (config().*set)(value.asBool(), /*save=*/false);
            }};
}

/// Saved in whole seconds. Without a saved value the wait starts over.
Setting coolTime(const char* key, float (Common::*get)() const, void (Common::*set)(float), int fullSeconds) {
    // Unlike the flags, a missing time does not keep what the game holds: StrollCoolTime becomes
    // 60 and AutoStrollCoolTime 300. Only an integer counts as a saved value.
    return {key, [=] { return saturatedCast<std::int64_t>((common().*get)()); },
            [=](const Json& value) { (common().*set)(static_cast<float>(int64Or(value, fullSeconds))); }};
}

// Building this table at program start does not touch the singletons, since the functions fetch
// them when they are called. BurnIn passes no current value as fallback, so an absent member does
// not preserve the one in the game, as it does for the rows made by `flag`.
const Setting kSettings[] = {
    soundSwitch("SoundEffect", &Config::getSoundEffect, &Config::setSoundEffect),
    soundSwitch("SoundBgm", &Config::getSoundBgm, &Config::setSoundBgm),
    {"BurnIn", [] { return config().getBurnIn(); }, [](const Json& value) { config().setBurnIn(value.asBool()); }},
    flag("Guide", &Config::getGuide, &Config::setGuide),
    flag("GuideFusion", &Config::getGuideFusion, &Config::setGuideFusion),
    flag("AutoHowling", &Config::getAutoHowling, &Config::setAutoHowling),
    flag("AutoFusion", &Config::getAutoFusion, &Config::setAutoFusion),
    flag("AutoFood", &Config::getAutoFood, &Config::setAutoFood),
    flag("StopDog", &Config::getStopDog, &Config::setStopDog),
    {"PlayTime", [] { return common().getPlayTime(); },
     [](const Json& value) { common().setPlayTime(int64Or(value, common().getPlayTime())); }},
    coolTime("StrollCoolTime", &Common::getStrollCoolTime, &Common::setStrollCoolTime, 60),
    flag("StrollGuide", &Config::getStrollGuide, &Config::setStrollGuide),
    {"NoticeDate", [] { return common().getNoticeTime().toString(); },
     [](const Json& value) { common().setNoticeTime(dateOr(value, common().getNoticeTime())); }},
    flag("AutoStroll", &Config::getAutoStroll, &Config::setAutoStroll),
    flag("CrossGod", &Config::getCrossGod, &Config::setCrossGod),
    coolTime("AutoStrollCoolTime", &Common::getAutoStrollCoolTime, &Common::setAutoStrollCoolTime, 300),
    flag("StopFusion", &Config::getStopFusion, &Config::setStopFusion),
    flag("HotelGuide", &Config::getHotelGuide, &Config::setHotelGuide),
    flag("GaevolutionGuide", &Config::getGaevolutionGuide, &Config::setGaevolutionGuide),
};

}  // namespace

void ConfigurationSaveData::initialize() {
    // One loop can call these setters because they share a signature; the sound setters take a
    // second argument. Sounds, play time, cool times and the notice date are not reset here.
    for (const auto set :
         {&Config::setBurnIn, &Config::setGuide, &Config::setGuideFusion, &Config::setAutoHowling,
          &Config::setAutoFusion, &Config::setAutoFood, &Config::setStopDog, &Config::setAutoStroll,
          &Config::setCrossGod, &Config::setStopFusion, &Config::setHotelGuide, &Config::setGaevolutionGuide}) {
        (config().*set)(false);
    }
}

void ConfigurationSaveData::loadByParent(const Json& parent) {
    // Each row runs even when the object lacks its member, which is how a missing cool time starts
    // over.
    for (const Setting& setting : kSettings) setting.load(parent[setting.key]);
}

void ConfigurationSaveData::saveByParent(Json& parent) const {
    for (const Setting& setting : kSettings) parent.set(setting.key, setting.save());
}

std::int64_t ConfigurationSaveData::loadPlayTimeFromSaveData(const Json& parent) {
    // Reads without changing the game's own play time. The -1 tells a save without a play time
    // from one with 0.
    return int64Or(parent["PlayTime"], -1);
}

void TermsSaveData::initialize() {
    config().setTerms(false);
}

void TermsSaveData::loadByParent(const Json& parent) {
    // Without a boolean in the save, an earlier answer stands.
    config().setTerms(parent["terms"].asBool(config().getTerms()));
}

void TermsSaveData::saveByParent(Json& parent) const {
    parent.set("terms", config().getTerms());
}
