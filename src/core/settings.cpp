/*
 * Turns a JSON object into a Settings value: each member is looked up by name in a table whose
 * rows point to a reader for the matching field. The readers check type and range and throw
 * SettingsError on the first fault, so a caller gets either a complete value or none. Loading does
 * not put anything in force; that takes a separate call of setSettings, which replaces the one
 * value that settings() refers to.
 */
#include "core/settings.h"

#include <algorithm>
#include <filesystem>

#include "engine/files.h"

namespace {

using engine::Json;

void read(const Json& value, const std::string& name, std::string& text) {
    if (!value.isString()) {
        throw SettingsError("the setting \"" + name + "\" must be a text");
    }
    text = value.asString();
}

void read(const Json& value, const std::string& name, std::size_t& count) {
    // The sign is tested before the cast below, which would turn -1 into the largest std::size_t.
    if (!value.isInt64() || value.asInt64() <= 0) {
        throw SettingsError("the setting \"" + name + "\" must be a whole number above 0");
    }
    count = static_cast<std::size_t>(value.asInt64());
}

void read(const Json& value, const std::string& name, BannerSetting& banner) {
    // A banner is replaced as a whole: an object with only one of the two addresses is refused,
    // instead of keeping the default for the other.
    if (value.members().size() != 2) {
        throw SettingsError("the setting \"" + name + "\" must be an object with imageUrl and linkUrl");
    }
    read(value["imageUrl"], name + ".imageUrl", banner.imageUrl);
    read(value["linkUrl"], name + ".linkUrl", banner.linkUrl);
}

// The overloads for the element types must be declared above this template, because a call from
// inside it does not find ones that this unnamed namespace declares later.
template <typename Element, std::size_t Count>
void read(const Json& value, const std::string& name, std::array<Element, Count>& list) {
    // A shorter list is an error, so that defaults are not left standing in its tail: to change
    // one of the five banners, a file must give all five.
    if (value.elements().size() != Count) {
        throw SettingsError("the setting \"" + name + "\" must be a list of " + std::to_string(Count));
    }
    for (std::size_t index = 0; index < Count; ++index) {
        // The name grows on the way down, so a bad link in the third banner is reported as
        // banners[2].linkUrl.
        read(value[index], name + "[" + std::to_string(index) + "]", list[index]);
    }
}

// Fixes the field at compile time, which gives fields of different types one function signature
// for the table; the field's type then picks the read overload.
template <auto Member>
void readMember(const Json& value, const std::string& name, Settings& result) {
    read(value, name, result.*Member);
}

/// For a count that sizes what the game builds, which a typing slip could otherwise make larger than the memory.
template <auto Member, std::size_t Most>
void readCountUpTo(const Json& value, const std::string& name, Settings& result) {
    read(value, name, result.*Member);
    // The field is already overwritten when this throws. That has no effect outside, since the
    // result is a local of parseSettings and is dropped with the exception.
    if (result.*Member > Most) {
        throw SettingsError("the setting \"" + name + "\" must be at most " + std::to_string(Most));
    }
}

struct Field {
    std::string_view name;
    void (*read)(const Json& value, const std::string& name, Settings& result);
};

// A key without a row here is rejected as unknown, so a new setting needs one. Two rows may share
// a field: if a file has both helpUrl and HELP_URL, the one visited last wins.
constexpr Field kFields[] = {
    {"serverUrl", readMember<&Settings::serverUrl>},
    {"requestKey", readMember<&Settings::requestKey>},
    {"replyKey", readMember<&Settings::replyKey>},
    {"saveKey", readMember<&Settings::saveKey>},
    {"resourceKey", readMember<&Settings::resourceKey>},
    {"maxReplyBytes", readCountUpTo<&Settings::maxReplyBytes, kMostReplyBytes>},
    {"maxPostRows", readCountUpTo<&Settings::maxPostRows, kMostPostRows>},
    {"termsUrl", readMember<&Settings::termsUrl>},
    {"privacyUrl", readMember<&Settings::privacyUrl>},
    {"noticeUrl", readMember<&Settings::noticeUrl>},
    {"secondNoticeUrl", readMember<&Settings::secondNoticeUrl>},
    {"publisherUrl", readMember<&Settings::publisherUrl>},
    {"helpUrl", readMember<&Settings::helpUrl>},
    {"HELP_URL", readMember<&Settings::helpUrl>},
    {"storeUrl", readMember<&Settings::storeUrl>},
    {"promotionUrl", readMember<&Settings::promotionUrl>},
    {"banners", readMember<&Settings::banners>},
    {"packagePostTitle", readMember<&Settings::packagePostTitle>},
    {"dailyPackagePostTitle", readMember<&Settings::dailyPackagePostTitle>},
    {"achievementIds", readMember<&Settings::achievementIds>},
    {"fusionLeaderboardId", readMember<&Settings::fusionLeaderboardId>},
    {"foodLeaderboardId", readMember<&Settings::foodLeaderboardId>},
    {"buyLeaderboardId", readMember<&Settings::buyLeaderboardId>},
    {"questLeaderboardId", readMember<&Settings::questLeaderboardId>},
};

Settings currentSettings;

}  // namespace

Settings parseSettings(const Json& overrides) {
    if (!overrides.isObject()) {
        throw SettingsError("the settings must be a JSON object");
    }
    Settings result;
    for (const auto& [name, value] : overrides.members()) {
        const auto* field = std::ranges::find(kFields, name, &Field::name);
        if (field == std::end(kFields)) {
            throw SettingsError("there is no setting " + Json(name).toString());
        }
        field->read(value, name, result);
    }
    // Adds the slash that the field promises: "host/game" becomes "host/game/". An empty address
    // has to stay empty, because that is what asks for the local server.
    if (!result.serverUrl.empty() && !result.serverUrl.ends_with('/')) {
        result.serverUrl += '/';
    }
    return result;
}

// An unreadable file, broken JSON and a bad setting all leave here as a SettingsError that names
// the path, so one catch covers the three.
Settings loadSettings(const std::string& path) {
    std::error_code error;
    const auto bytes = engine::readFile(std::filesystem::absolute(path, error).string(), error);
    if (!bytes) {
        throw SettingsError("cannot read the settings file " + path + ": " + error.message());
    }
    engine::JsonDocument document;
    if (!document.parse(asText(*bytes))) {
        throw SettingsError("the settings file " + path + " is not JSON (byte " +
                            std::to_string(document.getErrorOffset()) + "): " + document.getParseError());
    }
    try {
        return parseSettings(document);
    } catch (const SettingsError& error) {
        // The file may be the default one, which the player never named.
        throw SettingsError("the settings file " + path + ": " + error.what());
    }
}

const Settings& settings() {
    return currentSettings;
}

void setSettings(Settings replacement) {
    // Assigns into the one object, so a reference taken earlier from settings() stays valid and
    // reads the new values. No lock guards the change, which is why it must come before other
    // threads start.
    currentSettings = std::move(replacement);
}
