#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/json.h"

/// A cross-promotion picture and the page that a tap on it opens.
struct BannerSetting {
    std::string imageUrl;
    std::string linkUrl;
};

/// The most that the setting maxPostRows may ask for. With a reply of 100,000 posts the game peaks at some 430 MB when
/// the box lists 10,000 of them (250 MB for 1,000), and a larger box would leave a phone without memory at every
/// opening.
constexpr std::size_t kMostPostRows = 10'000;

/// The most that the setting maxReplyBytes may ask for: sixteen times its default. A reply's body, its header lines and
/// its inflated text may each come to it, and the parse of that text needs a few times more, so a larger bound would
/// let one small reply that inflates without end take a phone's memory.
constexpr std::size_t kMostReplyBytes = std::size_t{256} << 20;

/// What differs between deployments: keys, addresses and ids. Each member is a key of the settings file.
/// An address without a scheme names a file of the assets. Never log a key.
struct Settings {
    /// The game server's base address, ending in "/". Empty asks the launcher for its local server.
    std::string serverUrl;

    // The cipher uses the first 16 bytes of each key.
    std::string requestKey = "tesselq4820173956";
    std::string replyKey = "tesselr7301958246";
    std::string saveKey = "goodpuppies204817";
    std::string resourceKey = "Tessel digs deep";

    /// Bytes: the most that a server reply's body, and apart from it its header lines, may hold, and its text once
    /// deciphered and inflated. A longer reply is cut off and fails like a broken one. A player's save, or a box of
    /// 20,000 posts, comes to well under 1 MiB; a download into a file has no such bound. At most kMostReplyBytes.
    std::size_t maxReplyBytes = std::size_t{16} * 1024 * 1024;
    /// The most posts that the post box lists at once, those of the lowest ids. The others wait on the server for a
    /// later opening. Each row holds about 35 KB, and a reply within the bound above can carry 100,000 posts.
    /// At most kMostPostRows.
    std::size_t maxPostRows = 1000;

    std::string termsUrl = "pages/terms.html";
    std::string privacyUrl = "pages/privacy.html";
    std::string noticeUrl = "pages/app/notice.html";
    std::string secondNoticeUrl = "pages/app/notice2.html";
    std::string publisherUrl = "pages/index.html";
    /// The file may also call it HELP_URL.
    std::string helpUrl = "pages/help.html";
    /// The game's own store page: opened by the update button and appended to share texts.
    std::string storeUrl = "pages/store.html";
    /// The page behind the quit prompt's picture.
    std::string promotionUrl = "pages/index.html";

    /// Banner kinds 1 to 3 show the first three.
    std::array<BannerSetting, 5> banners{{
        {"pages/banner_1.png", "pages/index.html"},
        {"pages/banner_2.png", "pages/index.html"},
        {"pages/banner_3.png", "pages/index.html"},
        {"pages/banner_4.png", "pages/index.html"},
        {"pages/banner_5.png", "pages/index.html"},
    }};

    /// The post title by which the server marks a package's goods.
    std::string packagePostTitle = "package";
    /// The post title that, followed by a day from 1 to 30, marks a package's daily goods.
    std::string dailyPackagePostTitle = "package_day";

    /// The game service's ids of the achievements for digging, gifts, howling, feeding and merging, in that order.
    /// The local game services show an id as its title.
    std::array<std::string, 5> achievementIds{"master_digger", "gift_collector", "great_howler", "head_chef",
                                              "merge_champion"};
    std::string fusionLeaderboardId = "merges";
    std::string foodLeaderboardId = "meals";
    std::string buyLeaderboardId = "purchases";
    std::string questLeaderboardId = "quests";
};

/// Its message is one line for the player. It names the setting at fault, never a value.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The defaults, overridden by the members of a JSON object. Throws SettingsError for an unknown or mistyped one.
Settings parseSettings(const engine::Json& overrides);

/// The same from a file, whose path may be relative to the working directory. Also throws when it is unreadable.
Settings loadSettings(const std::string& path);

/// The settings in force: the defaults until setSettings is called.
const Settings& settings();

/// Call it before the game or any other thread starts.
void setSettings(Settings replacement);
