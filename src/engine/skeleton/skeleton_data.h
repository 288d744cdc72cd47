#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color_f.h"
#include "engine/placement.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/atlas.h"

namespace engine {

struct BoneData {
    std::string name;
    std::optional<size_t> parent;  ///< always an earlier bone
    Placement setup;
};

/// A place on a bone that shows one attachment at a time.
struct SlotData {
    std::string name;
    size_t bone = 0;
    std::string attachment;
    ColorF color;
    std::optional<Blend> blend;  ///< without one, the node's
};

/// One bone's share in the position of a skinned vertex.
struct BoneWeight {
    size_t bone = 0;
    Vec2 position;
    float weight = 1;
};

/// Texture coordinates that lay a whole picture over a region's four corners.
inline constexpr std::array<Vec2, 4> kRegionCorners{{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};

/// What a slot shows: textured triangles, or an invisible outline.
struct Attachment {
    enum class Kind { Region, Mesh, SkinnedMesh, BoundingBox };

    Kind kind = Kind::Region;
    std::vector<Vec2> vertices;                    ///< relative to the slot's bone; empty in a skinned mesh
    std::vector<std::vector<BoneWeight>> weights;  ///< for each vertex of a skinned mesh
    std::shared_ptr<AtlasPage> page;               ///< null in a bounding box
    std::vector<Vec2> uvs;
    std::vector<uint16_t> triangles;
    ColorF color;
};

inline constexpr std::string_view kDefaultSkin = "default";

struct Skin {
    std::string name;
    std::vector<std::map<std::string, Attachment>> slots;  ///< attachments by slot index and name
};

/// Everything that the nodes of one skeleton share. ARCHITECTURE.md describes the file.
struct SkeletonData {
    /// Null, with the reason logged, when the JSON is damaged or names something that does not exist.
    static std::shared_ptr<const SkeletonData> parse(const std::string& name, std::string_view json, const Atlas& atlas,
                                                     float scale = 1);

    std::string name;  ///< for diagnostics
    Size size;
    float scale = 1;  ///< applied to the whole skeleton
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  ///< back to front
    std::vector<Skin> skins;
    std::vector<Animation> animations;
};

/// The bone, slot, skin or animation of that name, or null.
template <typename Named>
const Named* findNamed(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace engine
