/*
 * Holds the story parts in table order and opens them by keycode or by a random purchase. The
 * player's top dog level picks the offered group, and the last index of that group bounds what
 * `buyEpisode` may draw, so closed parts of earlier groups can still come up. An index counts from
 * 1 and is the place in the list plus one, which the lookups rely on, so the list must not be
 * reordered.
 */
#include "progress/episode_progress.h"

#include <algorithm>

#include "core/random.h"
#include "data/episode_loader.h"
#include "engine/format.h"
#include "model/dog_manager.h"

void EpisodeProgress::initalize() {
    parts_.clear();
    int index = 0;
    for (const auto& [keycode, row] : EpisodeLoader::getInstance()->getEpisodeDataBundles()) {
        parts_.push_back(
            {.keycode = keycode, .episode = row->getEpisode(), .index = ++index, .level = row->getLevel()});
    }
}

void EpisodeProgress::addEpisode(const std::string& keycode) {
    const auto part = std::ranges::find(parts_, keycode, &EpisodeData::keycode);
    if (part != parts_.end()) part->isOpen = true;
}

bool EpisodeProgress::isEpisodeOpen(int index) const {
    // The range is tested before the access, so 0 and numbers past the end read as closed.
    return index >= 1 && index <= std::ssize(parts_) && parts_[index - 1].isOpen;
}

int EpisodeProgress::getTotalHaveEpisode() const {
    return static_cast<int>(std::ranges::count(parts_, true, &EpisodeData::isOpen));
}

int EpisodeProgress::getMinIndex() const {
    const auto closed = std::ranges::find(parts_, false, &EpisodeData::isOpen);
    // The large answer lies above an ordinary group number, so `checkGetEpisode` finds nothing
    // left to offer.
    return closed == parts_.end() ? kAllOpen : closed->episode;
}

int EpisodeProgress::getAbleEpisode() const {
    // The level must match exactly: with groups at levels 5 and 10, a top level of 7 offers none.
    const auto part = std::ranges::find(parts_, DogManager::getInstance()->getMaxLevel(), &EpisodeData::level);
    return part == parts_.end() ? 0 : part->episode;
}

int EpisodeProgress::getEpisodeAbleMaxIndex() const {
    // The search runs from the back, so it stops at the last part of the group.
    const auto last = std::ranges::find(parts_.rbegin(), parts_.rend(), getAbleEpisode(), &EpisodeData::episode);
    return last == parts_.rend() ? 0 : last->index;
}

bool EpisodeProgress::isEpisodeComplete(int episode) const {
    // Later groups pass without being open, so they do not hold back the answer.
    return std::ranges::all_of(parts_, [&](const EpisodeData& part) { return part.isOpen || part.episode > episode; });
}

bool EpisodeProgress::checkGetEpisode() const {
    const int offered = getAbleEpisode();
    return getMinIndex() <= offered && !isEpisodeComplete(offered);
}

int EpisodeProgress::buyEpisode() {
    const int lastIndex = getEpisodeAbleMaxIndex();
    // The loop below ends only if a closed part is in range, which this check ensures. A last
    // index of 0 gives an empty range, which counts as all open and also answers 0.
    if (std::ranges::all_of(parts_.begin(), parts_.begin() + lastIndex, &EpisodeData::isOpen)) return 0;
    int index = 0;
    do {
        // Open parts are drawn again: with 1 closed part among 10, it takes about ten draws on
        // average.
        index = vell_util::getRandomInt(1, lastIndex);
    } while (isEpisodeOpen(index));
    parts_[index - 1].isOpen = true;
    return index;
}

int EpisodeProgress::getEpisodeCount(int episode) const {
    return static_cast<int>(std::ranges::count(parts_, episode, &EpisodeData::episode));
}

std::string EpisodeProgress::getEpisodeRateString(int episode) const {
    const auto isOpenPart = [&](const EpisodeData& part) { return part.episode == episode && part.isOpen; };
    const auto openCount = std::ranges::count_if(parts_, isOpenPart);
    // Leaving here also avoids a division by zero for a group without parts. Otherwise 1 open part
    // of 3 gives 100 / 3, written as "33.3".
    if (openCount == 0) return "0";
    return engine::format("%.1f", static_cast<float>(openCount * 100) / static_cast<float>(getEpisodeCount(episode)));
}
