#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/property.h"
#include "core/singleton.h"

/// One part of the story.
struct EpisodeData {
    std::string keycode;
    int episode = 0;  ///< The group it belongs to.
    int index = 0;    ///< Its position in the whole table, from 1.
    int level = 0;    ///< The dog level that offers its group.
    bool isOpen = false;
};

/// Which parts of the story the player has opened. Callers pay and save.
class EpisodeProgress : public Singleton<EpisodeProgress> {
public:
    static constexpr int kAdCoolTimeSeconds = 10800;

    /// What `getMinIndex` answers when every part is open.
    static constexpr int kAllOpen = 9999;

    EpisodeProgress() { initalize(); }

    /// Rebuilds the list from the table, with every part closed.
    void initalize();

    /// When the episode video was last watched, in Unix seconds of the server clock.
    PROPERTY(std::int64_t, AdCoolTimeSecond);

    const std::vector<EpisodeData>& getList() const { return parts_; }

    void addEpisode(const std::string& keycode);
    bool isEpisodeOpen(int index) const;
    int getTotalHaveEpisode() const;

    /// The group of the first closed part.
    int getMinIndex() const;

    /// The group offered at exactly the player's top dog level, and its last index; 0 when there is none.
    int getAbleEpisode() const;
    int getEpisodeAbleMaxIndex() const;

    /// Whether that group and all before it are wholly open.
    bool isEpisodeComplete(int episode) const;

    /// Whether `buyEpisode` has a part to open.
    bool checkGetEpisode() const;

    /// Opens a random closed part, up to the offered group, and answers its index; 0 when there is none.
    int buyEpisode();

    int getEpisodeCount(int episode) const;

    /// The group's open share in percent, as "33.3"; "0" when none is open.
    std::string getEpisodeRateString(int episode) const;

private:
    std::vector<EpisodeData> parts_;
};
