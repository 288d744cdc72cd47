/*
 * Checks that log text is passed on literally and not used as a format string.
 */
#include <gtest/gtest.h>

#include "core/log.h"
#include "engine/log.h"

TEST(Log, WritesTheTextAsItStandsUnderTheGamesTag) {
    std::vector<std::pair<std::string, std::string>> entries;
    engine::setLogSink([&](std::string_view tag, std::string_view text) { entries.emplace_back(tag, text); });
    vell_util::printAndroidLog("100% %s %d %n");
    // The sink refers to the local vector, so it is removed before that goes away.
    engine::setLogSink({});
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, std::string>>{{"ostravlibrary", "100% %s %d %n"}}));
}
