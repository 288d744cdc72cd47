/*
 * Holds a fixed table of the story kinds, with the names of the icon, covers, reader nodes and
 * pictures for each, and finds an entry by its type string. Code that shows a story can read the
 * names from the entry instead of branching on the type.
 */
#include "scenes/popups/story_kinds.h"

#include <algorithm>

namespace {

// These arrays are static like the table below, so its entries can refer to them for the whole
// run.
constexpr StoryKind::Picture kDogPictures[] = {{"name_dog_a", "a"}, {"name_dog_b", "b"}, {"name_dog_c", "c"}};
constexpr StoryKind::Picture kFoodPictures[] = {{"name_food", ""}};
constexpr StoryKind::Picture kTalePictures[] = {
    {"name_story_1", "_1"},
    {"name_story_2", "_2"},
    {"name_story_3", "_3"},
    {"name_story_4", "_4"},
};

// Each type should appear once, since the search stops at the first match. A field that an entry
// leaves out, such as isTextQuoted in the first two, takes its default.
constexpr StoryKind kKinds[] = {
    {
        .type = "dogstory",
        .icon = "episode/ui_episode_icon_dog",
        .openCover = "name_bg_dog",
        .lockedCover = "name_bg_dog_off",
        .readerPart = "name_dog_parent",
        .readerScrollView = "name_dog_scrollview",
        .readerText = "name_dog_text",
        .pictures = kDogPictures,
    },
    {
        .type = "foodstory",
        .icon = "episode/ui_episode_icon_food",
        .openCover = "name_bg_food",
        .lockedCover = "name_bg_food_off",
        .readerPart = "name_food_parent",
        .readerScrollView = "name_food_scrollview",
        .readerText = "name_food_text",
        .pictures = kFoodPictures,
    },
    {
        .type = "fairytale",
        .icon = "episode/ui_episode_icon_fairytale",
        .openCover = "name_bg_story",
        .lockedCover = "name_bg_story_off",
        .readerPart = "name_story_parent",
        .readerScrollView = "name_story_scrollview",
        .readerText = "name_story_name",
        .pictures = kTalePictures,
        .isTextQuoted = true,
    },
};

}  // namespace

const StoryKind* findStoryKind(std::string_view type) {
    // Compares the whole string, case included: "foodstory" gives the second entry, "Foodstory"
    // gives null. Callers have to check for null, but may keep the pointer, as the table is never
    // freed.
    const StoryKind* kind = std::ranges::find(kKinds, type, &StoryKind::type);
    return kind == std::end(kKinds) ? nullptr : kind;
}
