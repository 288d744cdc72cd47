#pragma once

#include <map>
#include <string>

#include "core/singleton.h"
#include "engine/texture.h"

/// For each character, the slots that a costume redresses and the names of their pictures.
class SpineCostume : public Singleton<SpineCostume> {
public:
    SpineCostume();

    bool isSlotChanged(const std::string& character, const std::string& slot) const;
    /// The picture PREFIX + COSTUME + "/" + NAME + ".png"; null for an unknown character.
    engine::TexturePtr getTexture(const std::string& character, const std::string& costume, const std::string& slot);
    int getCostumeSlotCount(const std::string& character);

private:
    struct Wardrobe {
        std::string imagePrefix;
        std::map<std::string, std::string> slotImages;
    };

    std::map<std::string, Wardrobe> costumes_;
};
