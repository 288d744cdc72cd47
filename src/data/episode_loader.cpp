/*
 * Holds the illustrated stories and hands them out singly or by group. Group lookups also write to
 * the shared records: they renumber the stories they return, so a later lookup by index sees the
 * new numbers.
 */
#include "data/episode_loader.h"

#include <limits>

#include "data/table.h"

EpisodeLoader::EpisodeLoader() {
    loadEpisodeData();
}

void EpisodeLoader::loadEpisodeData() {
    parseEpisodeData(table::File("_episode.json").rows());
}

void EpisodeLoader::parseEpisodeData(const Json& rows) {
    // Positions count from 0 and indexes from 1, so the first row of the file gets index 1.
    table::parse(rows, episodes_, [](EpisodeDataBundle& story, int position) { story.setIndex(position + 1); });
}

const EpisodeDataBundle* EpisodeLoader::getEpisodeDataBundle(int index) const {
    return table::findBy(episodes_, &EpisodeDataBundle::getIndex, index).get();
}

const EpisodeDataBundle* EpisodeLoader::getEpisodeDataBundle(const std::string& keycode) const {
    return table::find(episodes_, keycode).get();
}

void EpisodeLoader::getEpisodeDataBundlesByEpisode(int group, RowsByKeycode<EpisodeDataBundle>& found) {
    collectGroups(group, group, found);
}

void EpisodeLoader::getEpisodeDataBundlesByAddEpisode(int lastGroup, RowsByKeycode<EpisodeDataBundle>& found) {
    // The smallest int leaves the range open below.
    collectGroups(std::numeric_limits<int>::min(), lastGroup, found);
}

void EpisodeLoader::collectGroups(int first, int last, RowsByKeycode<EpisodeDataBundle>& found) {
    int place = 0;
    for (const auto& [keycode, story] : episodes_) {
        // Counts skipped stories too: with groups 1, 2, 1 in keycode order, asking for group 1
        // numbers its stories 1 and 3.
        ++place;
        if (first <= story->getEpisode() && story->getEpisode() <= last) {
            story->setIndex(place);
            found[keycode] = story;
        }
    }
}
