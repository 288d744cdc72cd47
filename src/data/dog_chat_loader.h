#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define DOG_CHAT_FIELDS(FIELD, MEMBER)     \
    FIELD(std::string, Keycode, "keycode") \
    FIELD(std::string, Text, "text")

/// A line that a dog says on a stroll.
class DogChatBundle : public Bundle {
    RECORD_FIELDS(DOG_CHAT_FIELDS)
};

/// The dogs' small talk.
class DogChatLoader : public Singleton<DogChatLoader> {
public:
    DogChatLoader();

    void loadDogData();
    void parseDogData(const Json& rows);

    const RowsByKeycode<DogChatBundle>& getDogChatBundles() const { return lines_; }
    /// Any line, all equally likely; empty when the table is.
    std::string getRandomChat() const;

private:
    RowsByKeycode<DogChatBundle> lines_;
};
