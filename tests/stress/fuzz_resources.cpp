/*
 * Feeds damaged layouts, skeletons and .dat tables to their readers and uses whatever these
 * accept. Layouts and skeletons need a Stage, on whose scene the result is stepped and now and
 * then drawn. The tables need no scene: each round puts damaged files into an otherwise empty
 * assets folder and creates the singletons that read them anew. In each case a sound asset is read
 * first and damaged in memory, so the built assets stay as they are.
 */
#include <filesystem>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/layer.h"
#include "engine/skeleton/skeleton_node.h"
#include "fuzz.h"
#include "nodes/particle_advance.h"
#include "nodes/spine_costume.h"
#include "support/temp_game_dirs.h"
#include "ui/ui_loader.h"
#include "ui/ui_manager.h"

using engine::director;

namespace {

constexpr int kLayoutsPerCase = 40;
constexpr int kSkeletonsPerCase = 150;
constexpr int kTablesPerCase = 1000;
constexpr int kSteps = 6;
constexpr float kStepSeconds = 0.15f;
constexpr std::size_t kOddsOfDrawing = 10;

/// An engine with an empty scene and the built resources.
struct Stage {
    Stage() { director().runScene(engine::make<engine::Layer>()); }
    // The folders in `dirs` outlast this body, since members are destroyed after it, so the
    // singletons and the engine are gone before their files are.
    ~Stage() {
        destroyAllSingletons();
        engine::shutDown();
    }

    TempGameDirs dirs;
};

std::string readAsset(const std::string& name) {
    // A missing asset makes value() throw, which ends the case as a failure instead of letting it
    // run on nothing.
    return std::string(asText(engine::readFile(name).value()));
}

/// The names in a folder of the assets, without their extension.
std::vector<std::string> assetNames(const std::string& folder, std::string_view prefix, std::string_view extension) {
    // Directory order is unspecified. The sorted set makes the same seed pick the same asset.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(engine::getAssetsPath() + folder)) {
        const std::string name = entry.path().stem();
        if (name.starts_with(prefix) && entry.path().extension() == extension) names.insert(name);
    }
    return {names.begin(), names.end()};
}

Json damagedList(Mutator& mutator, const std::string& name, const std::string& rootKey) {
    // Only the part under `rootKey` is damaged. The result is text and is parsed again, as the
    // loaders take a Json.
    return Json::parse(mutator.damageJson(Json::parse(readAsset("json/" + name + ".json"))[rootKey]));
}

void runAndDraw(Mutator& mutator) {
    // Six steps of 0.15 seconds let 0.9 seconds pass; a snapshot follows in one run out of ten.
    for (int step = 0; step < kSteps; ++step) director().step(kStepSeconds);
    if (mutator.roll(kOddsOfDrawing) == 0) director().snapshot();
}

void animate(const std::shared_ptr<const engine::SkeletonData>& data, Mutator& mutator) {
    auto* node = engine::make<engine::SkeletonNode>(data);
    director().scene()->addChild(node);
    // anyOf() rolls modulo the number of items, so an empty list of skins would divide by zero.
    if (!data->skins.empty()) node->setSkin(mutator.anyOf(data->skins).name);
    for (const engine::Animation& animation : data->animations) {
        node->setAnimation(0, animation.name, /*loop=*/mutator.roll(2) == 0);
        // Updates the node directly, so that each animation gets its 0.9 seconds without running
        // the rest of the scene.
        for (int step = 0; step < kSteps; ++step) node->update(kStepSeconds);
    }
    runAndDraw(mutator);
    // Without this the nodes of up to 150 skeletons would pile up in the scene and be stepped
    // again with each later one.
    node->removeFromParent();
}

}  // namespace

void fuzzLayouts(Mutator& mutator) {
    const Stage stage;
    director().scene()->addChild(&uiManager());
    UiLoader& loader = *UiLoader::getInstance();
    // The actions are damaged once and stay so for all 40 layouts of the case.
    loader.parseActionSet(damagedList(mutator, "_ui_action_set", "_ui_action_set"));
    loader.parseActionData(damagedList(mutator, "_ui_action_data", "_ui_action_data"));
    loader.parseSceneData(damagedList(mutator, "_ui_scene_list", "_ui_scene_list"));

    const std::vector<std::string> names = assetNames("json", "scene_", ".json");
    for (int layout = 0; layout < kLayoutsPerCase; ++layout) {
        const std::string name = mutator.anyOf(names);
        loader.parseScene(name, damagedList(mutator, name, "_scene"));
        // A layout that is part of a scene is shown through that scene: "scene_a_group_b" pushes
        // "scene_a". Without "_group_" find() gives npos, and substr() keeps the whole name.
        uiManager().pushScene(name.substr(0, name.find("_group_")));
        runAndDraw(mutator);
        uiManager().popSceneOnce();
    }
}

void fuzzSkeletons(Mutator& mutator) {
    const Stage stage;
    const std::vector<std::string> names = assetNames("spine", "", ".json");
    // One plain page stands in for each image that an atlas names, so no pictures are loaded.
    const auto page = std::make_shared<engine::Texture>(engine::Image::filled(64, 64, {}));
    for (int skeleton = 0; skeleton < kSkeletonsPerCase; ++skeleton) {
        const std::string path = "spine/" + mutator.anyOf(names);
        std::string regions = readAsset(path + ".atlas");
        if (mutator.roll(5) == 0) regions = mutator.damageBytes(regions);
        const auto atlas = engine::Atlas::parse(regions, [&](const std::string&) { return page; });
        // A refused atlas or skeleton is a proper outcome, not a failure.
        if (!atlas) continue;
        const std::string json = mutator.damageJson(Json::parse(readAsset(path + ".json")));
        if (const auto data = engine::SkeletonData::parse(path, json, *atlas)) animate(data, mutator);
    }
}

void fuzzDatTables(Mutator& mutator) {
    engine::setAssetsPath(TESSEL_ASSETS_DIR);
    std::map<std::string, std::string> tables;
    // The sound tables must be in memory before the empty assets folder below takes over from the
    // built one.
    for (const char* name : {"dat/particlelist.dat", "dat/spine_character_costume.dat"}) tables[name] = readAsset(name);

    const TempGameDirs dirs(TempGameDirs::Assets::Empty);
    for (int round = 0; round < kTablesPerCase; ++round) {
        for (const auto& [name, bytes] : tables) dirs.putAsset(name, mutator.damageBytes(bytes));
        ParticleData::getInstance();
        SpineCostume::getInstance();
        // getInstance() creates an object only once, so without this the later rounds would not
        // read their new files.
        destroyAllSingletons();
    }
}
