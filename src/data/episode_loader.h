#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define EPISODE_DATA_FIELDS(FIELD, MEMBER)                                        \
    FIELD(std::string, Keycode, "keycode")                                        \
    FIELD(int, Episode, "episode") /* number of its group */                      \
    FIELD(int, EpisodeIndex, "episode_index")                                     \
    FIELD(std::string, Title, "title")                                            \
    FIELD(std::string, Type, "type") /* "dogstory", "foodstory" or "fairytale" */ \
    FIELD(std::string, Text, "text")                                              \
    FIELD(std::string, Image, "image") /* base name of its pictures */            \
    FIELD(int, Level, "level")         /* the dog level that opens its group */

/// One illustrated story.
class EpisodeDataBundle : public Bundle {
    RECORD_FIELDS(EPISODE_DATA_FIELDS)

    /// The story's place in the table, from 1: in the file at first, in keycode order once a group lookup took it.
    PROPERTY(int, Index)
};

/// The episode table. A lookup that misses answers null.
class EpisodeLoader : public Singleton<EpisodeLoader> {
public:
    EpisodeLoader();

    void loadEpisodeData();
    void parseEpisodeData(const Json& rows);

    const RowsByKeycode<EpisodeDataBundle>& getEpisodeDataBundles() const { return episodes_; }
    const EpisodeDataBundle* getEpisodeDataBundle(int index) const;
    const EpisodeDataBundle* getEpisodeDataBundle(const std::string& keycode) const;
    /// Adds the stories of one group to `found`, and renumbers them.
    void getEpisodeDataBundlesByEpisode(int group, RowsByKeycode<EpisodeDataBundle>& found);
    /// Adds the stories of every group up to `lastGroup` to `found`, and renumbers them.
    void getEpisodeDataBundlesByAddEpisode(int lastGroup, RowsByKeycode<EpisodeDataBundle>& found);

private:
    void collectGroups(int first, int last, RowsByKeycode<EpisodeDataBundle>& found);

    RowsByKeycode<EpisodeDataBundle> episodes_;
};
