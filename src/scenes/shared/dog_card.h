#pragma once

#include <string>

class VLUiScene;

/// What the card says of any dog, ordinary or unique.
struct DogCardFacts {
    std::string number;
    std::string picture;
    std::string name;  ///< As it is to be shown: the secret one until the dog has been seen.
    std::string birthday;
    std::string centimetres;
    std::string kilograms;
    std::string description;
    bool isSeen = false;
    bool isNew = false;  ///< A new dog that has not been seen is greeted with a fanfare.
};

/// Opens the card, or answers null. The caller sees to the two income lines ("name_text_5" and "name_text_6"), the
/// second speech bubble, the coupon foot and the command of "name_button2".
VLUiScene* pushDogCard(const DogCardFacts& facts);

/// "Height : 30": a line of the card, by the key of its label.
std::string dogCardLine(const std::string& labelKey, const std::string& value);
