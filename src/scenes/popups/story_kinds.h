#pragma once

#include <span>
#include <string_view>

/// How one type of story appears in the list, in the reader and in the popup that presents it.
struct StoryKind {
    struct Picture {
        const char* object;
        const char* suffix;  ///< Follows the story's `Image` in the picture's name.
    };

    std::string_view type;
    const char* icon;

    const char* openCover;
    const char* lockedCover;

    const char* readerPart;
    const char* readerScrollView;
    const char* readerText;
    std::span<const Picture> pictures;
    bool isTextQuoted = false;
};

/// Null for a type that the game does not know.
const StoryKind* findStoryKind(std::string_view type);
