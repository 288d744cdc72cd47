/*
 * Keeps one prototype node for each pair of files and makes further nodes from the prototype's
 * skeleton data. Nodes handed out are noted with their key and sign off in their destructor, which
 * is how clearing knows the pairs in use. The prototypes are not noted here, so they do not keep
 * their own pair in the cache.
 */
#include "nodes/spine_cache.h"

#include <set>

#include "nodes/graphics.h"
#include "nodes/textures.h"

namespace {

// The bar keeps the paths apart: "a" with "bc" and "ab" with "c" would otherwise share a key.
std::string cacheKey(const std::string& skeletonPath, const std::string& atlasPath) {
    return skeletonPath + "|" + atlasPath;
}

}  // namespace

SpineCache::~SpineCache() {
    prototypes_.clear();  // each calls `releaseSpine` as it goes, so the members must still be whole
}

SpineAdvance* SpineCache::getSpine(const std::string& skeletonPath, const std::string& atlasPath) {
    loadSpine(skeletonPath, atlasPath);
    const auto prototype = prototypes_.find(cacheKey(skeletonPath, atlasPath));
    if (prototype == prototypes_.end()) return nullptr;
    SpineAdvance* node = SpineAdvance::create(prototype->second->getSkeletonData());
    node->setToSetupPose();
    retainSpine(node, prototype->first);
    return node;
}

SpineAdvance* SpineCache::getSpineByKey(const std::string& key) {
    return key.empty() ? nullptr : getSpine(vell_util::getSpinePath(key), vell_util::getAtlasPath(key));
}

void SpineCache::loadSpine(const std::string& skeletonPath, const std::string& atlasPath) {
    const std::string key = cacheKey(skeletonPath, atlasPath);
    if (prototypes_.contains(key)) return;
    // A failed load leaves no mark, so the next request for the pair tries the files again.
    if (SpineAdvance* prototype = SpineAdvance::create(skeletonPath, atlasPath, {}, 1)) {
        prototypes_[key] = std::static_pointer_cast<SpineAdvance>(prototype->share());
    }
}

void SpineCache::loadSpineByKey(const std::string& key) {
    if (!key.empty()) loadSpine(vell_util::getSpinePath(key), vell_util::getAtlasPath(key));
}

void SpineCache::clearCache() {
    std::set<std::string> keysInUse;
    for (const auto& [node, key] : liveNodes_) keysInUse.insert(key);
    std::erase_if(prototypes_, [&](const auto& prototype) { return !keysInUse.contains(prototype.first); });
    // This must follow the erasing, since a prototype still in the map could keep its textures in
    // use.
    vell_graphics::removeUnusedTexture();
}
