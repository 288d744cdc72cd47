#pragma once

#include "data/table.h"
#include "support/ui_fixture.h"
#include "ui/ui_loader.h"

/// Adds the gallery's scenes to the game's own.
class GalleryTest : public UiTest {
protected:
    GalleryTest() {
        BaseLoader::readAndParse("_ui_gallery_list.json", "_ui_gallery_list",
                                 [](const Json& records) { UiLoader::getInstance()->parseSceneData(records); });
    }
};

/// Lists a scene from the members of its record and its objects, each given as JSON, for cases that no layout has.
inline void defineScene(const std::string& keycode, const std::string& record = "{}",
                        const std::string& objects = "[]") {
    Json scene = Json::parse(record);
    scene.set("Name", keycode);
    UiLoader::getInstance()->parseSceneData(Json::array({scene}));

    Json records = Json::array();
    const Json stated = Json::parse(objects);
    for (const Json& object : stated.elements()) {
        Json& whole = records.push(Json::parse(R"({"Type": "none", "ScreenAnchor": "n", "Anchor": "center",
                                                   "Opacity": 255, "ScaleX": 100, "ScaleY": 100})"));
        for (const auto& [name, value] : object.members()) whole.set(name, value);
    }
    UiLoader::getInstance()->parseScene(keycode, records);
}
