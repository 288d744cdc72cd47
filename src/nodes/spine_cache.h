#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/singleton.h"
#include "nodes/spine_advance.h"

/// Loads each pair of skeleton and atlas once, and hands out nodes that share it.
class SpineCache : public Singleton<SpineCache> {
public:
    ~SpineCache() override;

    /// A new node. Null, with nothing kept, when the files are absent or damaged; they are then reported as missing.
    SpineAdvance* getSpine(const std::string& skeletonPath, const std::string& atlasPath);
    /// The files KEY.json and KEY.atlas; null for the empty key.
    SpineAdvance* getSpineByKey(const std::string& key);

    /// Load ahead of need.
    void loadSpine(const std::string& skeletonPath, const std::string& atlasPath);
    void loadSpineByKey(const std::string& key);

    /// Note which pair a living node uses.
    void retainSpine(const SpineAdvance* node, const std::string& key) { liveNodes_[node] = key; }
    void releaseSpine(const SpineAdvance* node) { liveNodes_.erase(node); }

    /// Drops the pairs that no living node uses, and their textures.
    void clearCache();

private:
    std::unordered_map<std::string, std::shared_ptr<SpineAdvance>> prototypes_;
    std::unordered_map<const SpineAdvance*, std::string> liveNodes_;
};
