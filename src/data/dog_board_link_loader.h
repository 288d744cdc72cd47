#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define DOG_BOARD_LINK_FIELDS(FIELD, MEMBER) \
    FIELD(std::string, Keycode, "keycode")   \
    FIELD(std::string, Url, "link")

/// The address of a community board.
class DogBoardLinkBundle : public Bundle {
    RECORD_FIELDS(DOG_BOARD_LINK_FIELDS)
};

/// The board links. A lookup that misses answers null.
class DogBoardLinkLoader : public Singleton<DogBoardLinkLoader> {
public:
    DogBoardLinkLoader();

    void loadDogBoardLinkData();
    void parseDogBoardLinkData(const Json& rows);

    const RowsByKeycode<DogBoardLinkBundle>& getDogBoardLinkBundles() const { return links_; }
    std::shared_ptr<DogBoardLinkBundle> getDogBoardLinkBundle(const std::string& keycode) const;

private:
    RowsByKeycode<DogBoardLinkBundle> links_;
};
