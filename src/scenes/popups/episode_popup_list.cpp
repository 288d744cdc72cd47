// The shelves of stories, and the reader that a tap on a story opens.

#include "core/text.h"
#include "data/episode_loader.h"
#include "data/text_loader.h"
#include "progress/episode_progress.h"
#include "scenes/popups/episode_popup.h"
#include "scenes/popups/story_kinds.h"
#include "scenes/shared/burn_in.h"
#include "ui/ui_manager.h"

namespace {

constexpr engine::Color3B kLockedTint{90, 90, 90};

bool isOpen(const EpisodeDataBundle& story) {
    return EpisodeProgress::getInstance()->isEpisodeOpen(story.getIndex());
}

// A quoted kind returns early, so its text keeps its line breaks as stored; only the other kinds
// go through replaceNewLine().
std::string readerTextOf(const StoryKind& kind, const EpisodeDataBundle& story) {
    std::string text = story.getText();
    if (kind.isTextQuoted) return '"' + text + '"';
    vell_util::replaceNewLine(text);
    return text;
}

void drawReaderPart(const VLUiScene& reader, const StoryKind& kind, const EpisodeDataBundle& story) {
    const UiRef part = reader.ui(kind.readerPart).show();
    for (const StoryKind::Picture& picture : kind.pictures) {
        part[picture.object].picture(story.getImage() + picture.suffix);
    }
    part[kind.readerText].text(readerTextOf(kind, story));
    // Refreshed after the text is set, so that the view scrolls over the new text and not the old
    // one.
    if (VLUiObject* view = part[kind.readerScrollView]) view->refreshScrollview(true);
}

void openReader(const EpisodeDataBundle& story) {
    // Whether the story is open is checked before the push, so a locked one never brings up an
    // empty reader. A story of unknown kind shows its title alone.
    const VLUiScene* reader = isOpen(story) ? uiManager().pushScene("scene_episode_story_popup") : nullptr;
    if (!reader) return;
    applyBurnInOption(*reader);
    reader->ui("name_title").text(story.getTitle());
    if (const StoryKind* kind = findStoryKind(story.getType())) drawReaderPart(*reader, *kind, story);
}

void drawOpenCover(UiRef cover, const StoryKind& kind, const EpisodeDataBundle& story) {
    cover["name_story_title"].text(story.getTitle());
    // The first picture of a kind doubles as its cover, so every kind must list at least one.
    cover.find("name_picture").picture(story.getImage() + kind.pictures.front().suffix);
    // Captured by reference: the story is the loader's own, and must last as long as the cover can
    // be tapped.
    cover.onTap([&story] { openReader(story); });
}

// The parts are shown or hidden by the same flag on each call, so a redraw after a purchase turns
// a locked icon into an open one. A story of unknown kind gets only the lock or the number.
void drawIcon(UiRef icon, const EpisodeDataBundle& story) {
    const bool open = isOpen(story);
    icon["name_lock"].show(!open);
    icon["name_number_bg"].show(open);
    icon["name_number"].show(open).number(story.getLevel());

    const StoryKind* kind = findStoryKind(story.getType());
    if (!kind) return;
    // The locked and the open cover are separate objects of which one shows at a time; the locked
    // one is darkened and gets no tap.
    icon[kind->lockedCover].show(!open).color(kLockedTint);
    const UiRef cover = icon[kind->openCover].show(open);
    if (open) drawOpenCover(cover, *kind, story);
}

std::string iconName(int number) {
    return "name_episode_icon_group_" + std::to_string(number);
}

}  // namespace

void VLUiSceneEpisode::redrawEpisodeList() {
    const int count = EpisodeProgress::getInstance()->getAbleEpisode();
    int group = 0;
    for (const UiRef& row : makeRows("name_episode_scrollview", "name_episode_group", count)) {
        // Groups are numbered from 1, so the counter goes up before the call: the first row is
        // group 1.
        drawEpisodeGroup(++group, row);
    }
}

void VLUiSceneEpisode::drawEpisodeGroup(int group, UiRef object) {
    const EpisodeProgress* progress = EpisodeProgress::getInstance();
    const bool isOffered = progress->getAbleEpisode() != 0;
    object["name_tap_on"].show(isOffered);
    object["name_tap_off"].show(!isOffered);
    object["name_title"].text(textOf("EpisodeName") + " " + std::to_string(group));
    if (isOffered) object["name_title_rate"].text(progress->getEpisodeRateString(group) + " %");

    RowsByKeycode<EpisodeDataBundle> stories;
    EpisodeLoader::getInstance()->getEpisodeDataBundlesByEpisode(group, stories);
    // Stories fill the icons in the order of their keycodes, from number 1. With four stories the
    // counter stands at 5 afterwards, and the loop below hides icon 5 and those after it until a
    // name is not found. The icons' numbers must therefore run without a gap.
    int number = 1;
    for (const auto& [keycode, story] : stories) drawIcon(object[iconName(number++)], *story);
    while (const UiRef spare = object.find(iconName(number++))) spare.hide();
}
