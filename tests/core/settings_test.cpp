/*
 * Checks the built-in settings, how a JSON file is laid over them, and what the errors say. Values
 * that a file leaves out keep their defaults, and whatever is wrong with a file surfaces as
 * SettingsError.
 */
#include <gmock/gmock.h>

#include "core/settings.h"
#include "support/temp_game_dirs.h"

using engine::Json;
using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::ThrowsMessage;

TEST(Settings, TheDefaultKeysHaveTheFormsThatPeersExpect) {
    // MatchesRegex has to match the entire text, so these patterns fix the lengths too: 17
    // characters for the first three keys and 16 for the last.
    EXPECT_THAT(settings().requestKey, MatchesRegex("[a-z]{7}[0-9]{10}"));
    EXPECT_THAT(settings().replyKey, MatchesRegex("[a-z]{7}[0-9]{10}"));
    EXPECT_THAT(settings().saveKey, MatchesRegex("[a-z]{11}[0-9]{6}"));
    EXPECT_THAT(settings().resourceKey, MatchesRegex("[A-Za-z ]{16}"));
}

TEST(Settings, AFileOverridesOnlyWhatItNames) {
    const TempGameDirs dirs;
    dirs.putWritable(
        "s.json",
        R"({"serverUrl": "http://host:1", "HELP_URL": "http://help/", "achievementIds": ["a", "b", "c", "d", "e"],)"
        R"( "maxReplyBytes": 268435456, "maxPostRows": 10000})");
    const Settings loaded = loadSettings(dirs.writable() / "s.json");
    EXPECT_EQ(loaded.serverUrl, "http://host:1/");
    EXPECT_EQ(loaded.achievementIds[4], "e");
    EXPECT_EQ(loaded.helpUrl, "http://help/");
    EXPECT_EQ(loaded.maxReplyBytes, kMostReplyBytes);
    EXPECT_EQ(loaded.maxPostRows, kMostPostRows);
    EXPECT_EQ(loaded.saveKey, Settings().saveKey);

    dirs.putWritable("s.json", "{");
    EXPECT_THROW(loadSettings(dirs.writable() / "s.json"), SettingsError);
    EXPECT_THROW(loadSettings(dirs.writable() / "absent.json"), SettingsError);
}

TEST(Settings, AnErrorNamesTheSettingButNotItsValue) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"savekey": "secret"})", "savekey"},
        {R"({"saveKey": ["secret"]})", "saveKey"},
        {R"({"achievementIds": ["secret"]})", "achievementIds"},
        {R"({"maxReplyBytes": "secret"})", "maxReplyBytes"},
        {R"({"maxReplyBytes": 0})", "maxReplyBytes"},
        {R"({"maxReplyBytes": 268435457})", "maxReplyBytes\" must be at most 268435456"},
        {R"({"maxReplyBytes": 1000000000000})", "maxReplyBytes\" must be at most 268435456"},
        {R"({"maxPostRows": 10001})", "maxPostRows\" must be at most 10000"},
        {R"({"maxPostRows": 1000000000000})", "maxPostRows\" must be at most 10000"},
        {R"({"banners": [{"imageUrl": "secret", "link": ""}, {}, {}, {}, {}]})", "banners[0].linkUrl"},
        {R"(["secret"])", "JSON object"},
    };
    for (const auto& [text, named] : cases) {
        // The text is parsed while the lambda is being created, so the matcher sees just what
        // parseSettings throws.
        EXPECT_THAT([json = Json::parse(text)] { parseSettings(json); },
                    ThrowsMessage<SettingsError>(AllOf(HasSubstr(named), Not(HasSubstr("secret")))));
    }
}
