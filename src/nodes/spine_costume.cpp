/*
 * Reads a table of the slots that change with a character's costume, and builds from it the path
 * of the picture for a slot. The table is read once, on construction.
 */
#include "nodes/spine_costume.h"

#include "core/buffer.h"
#include "nodes/textures.h"

SpineCostume::SpineCostume() {
    Buffer table;
    const int recordCount = table.readExcel("dat/spine_character_costume.dat");
    for (int record = 1; record <= recordCount; ++record) {
        table.goOffset(record);
        // Records that repeat a character share one wardrobe, where the later prefix and slot
        // images win.
        Wardrobe& wardrobe = costumes_[table.getExcelString()];
        wardrobe.imagePrefix = table.getExcelString();
        while (table.isNextData(record)) {
            // The slot needs a statement of its own: an assignment evaluates its right side first,
            // which would read the image before the slot.
            const std::string slot = table.getExcelString();
            wardrobe.slotImages[slot] = table.getExcelString();
        }
    }
}

bool SpineCostume::isSlotChanged(const std::string& character, const std::string& slot) const {
    return costumes_.contains(character) && costumes_.at(character).slotImages.contains(slot);
}

engine::TexturePtr SpineCostume::getTexture(const std::string& character, const std::string& costume,
                                            const std::string& slot) {
    if (!costumes_.contains(character)) return nullptr;
    Wardrobe& wardrobe = costumes_[character];
    // A prefix "hero/", costume "2" and slot image "arm" give "hero/2/arm.png".
    return vell_util::addTextureFromSubPath(wardrobe.imagePrefix + costume + "/" + wardrobe.slotImages[slot] + ".png");
}

int SpineCostume::getCostumeSlotCount(const std::string& character) {
    return static_cast<int>(costumes_[character].slotImages.size());
}
