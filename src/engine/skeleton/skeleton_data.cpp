/*
 * Builds the shared skeleton from its JSON and a texture atlas. `readSkeleton` goes through bones,
 * slots, skins and animations in that order, because each part looks up names or indices in the
 * ones before it. The helpers report a fault by throwing a `SkeletonError`. `parse` catches it,
 * logs it and answers null, so a half-read skeleton does not get out.
 */
#include "engine/skeleton/skeleton_data.h"

#include "engine/log.h"
#include "engine/skeleton/json_field.h"

namespace engine {
namespace {

using Kind = Attachment::Kind;

Vec2 readPosition(const JsonField& field) {
    return {field["x"].number(), field["y"].number()};
}

Placement readPlacement(const JsonField& field) {
    // A missing scale must read as 1, since 0 would collapse the bone or picture to a point.
    return {readPosition(field), field["rotation"].number(), {field["scaleX"].number(1), field["scaleY"].number(1)}};
}

ColorF readColor(const JsonField& field) {
    // Without this, a missing color would fail below for not having four numbers.
    if (!field) return {};
    const auto [red, green, blue, alpha] = field.numbers(4);
    if (std::min({red, green, blue, alpha}) < 0 || std::max({red, green, blue, alpha}) > 1) field.fail("leaves 0 to 1");
    return {red, green, blue, alpha};
}

std::vector<Vec2> readPoints(const JsonField& field) {
    const auto numbers = field.elements();
    if (numbers.size() % 2 != 0) field.fail("needs pairs of numbers");
    std::vector<Vec2> points;
    // The list is flat: 1, 2, 3, 4 becomes the points (1, 2) and (3, 4).
    for (size_t i = 0; i < numbers.size(); i += 2) points.push_back({numbers[i].number(), numbers[i + 1].number()});
    return points;
}

std::vector<uint16_t> readTriangles(const JsonField& field, size_t vertexCount) {
    std::vector<uint16_t> corners;
    for (const JsonField& corner : field.elements()) {
        // The cast turns a negative index such as -1 into a huge one, so this one test refuses
        // both ends.
        if (static_cast<size_t>(corner.integer()) >= vertexCount) field.fail("uses a vertex that is not there");
        corners.push_back(static_cast<uint16_t>(corner.integer()));
    }
    if (corners.size() % 3 != 0) field.fail("needs three corners each");
    return corners;
}

BoneData readBone(const JsonField& field, const SkeletonData& skeleton) {
    BoneData bone{.name = field["name"].text(), .setup = readPlacement(field)};
    // The bone being read is not in the list yet, so it can name only an earlier bone as its
    // parent, and not itself. `Pose::updateWorld` relies on this order.
    if (field["parent"]) bone.parent = field["parent"].indexIn(skeleton.bones);
    return bone;
}

// A missing blend reads as "normal", and both leave `blend` empty, so that the slot is drawn with
// the node's blend.
SlotData readSlot(const JsonField& field, const SkeletonData& skeleton) {
    return {
        .name = field["name"].text(),
        .bone = field["bone"].indexIn(skeleton.bones),
        .attachment = field["attachment"].text(),
        .color = readColor(field["color"]),
        .blend = field["blend"].keyword<std::optional<Blend>>({
            {"normal", std::nullopt},
            {"additive", kAdditiveBlend},
            {"multiply", kMultiplyBlend},
            {"screen", kScreenBlend},
        }),
    };
}

void shapeAsRegion(Attachment& attachment, const JsonField& field, Size picture) {
    // The file may stretch the picture; otherwise it keeps the size that the atlas gives.
    const Size size{field["width"].number(picture.width), field["height"].number(picture.height)};
    const Transform placement = readPlacement(field).toTransform();
    for (const Vec2 corner : kRegionCorners) {
        // The picture is centered on its placement, and v runs against y. At 100 by 50, the corner
        // (0, 1) lands at (-50, -25) and the corner (0, 0) at (-50, 25), before the placement is
        // applied.
        attachment.vertices.push_back(
            placement.apply(Vec2{(corner.x - 0.5f) * size.width, (0.5f - corner.y) * size.height}));
        attachment.uvs.push_back(corner);
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    attachment.triangles = {0, 1, 2, 2, 3, 0};
}

std::vector<BoneWeight> readWeights(const JsonField& vertex, const SkeletonData& skeleton) {
    std::vector<BoneWeight> shares;
    for (const JsonField& share : vertex.elements()) {
        // The position is in the coordinates of this share's bone, so a vertex has a different one
        // for each bone. A vertex that follows a single bone can omit the weight.
        shares.push_back({share["bone"].indexIn(skeleton.bones), readPosition(share), share["weight"].number(1)});
    }
    return shares;
}

void shapeAsMesh(Attachment& attachment, const JsonField& field, const SkeletonData& skeleton) {
    if (attachment.kind == Kind::Mesh) {
        attachment.vertices = readPoints(field["vertices"]);
    } else {
        for (const JsonField& vertex : field["weights"].elements())
            attachment.weights.push_back(readWeights(vertex, skeleton));
    }
    // One of the two lists is empty, so the sum is the length of the other.
    const size_t vertexCount = attachment.vertices.size() + attachment.weights.size();
    attachment.uvs = readPoints(field["uvs"]);
    // Drawing pairs vertices and texture coordinates by index, so the lists must be equally long.
    if (attachment.uvs.size() != vertexCount) field["uvs"].fail("needs one pair for each vertex");
    attachment.triangles = readTriangles(field["triangles"], vertexCount);
}

void mapOntoPage(Attachment& attachment, const AtlasRegion& region) {
    const auto [origin, size] = region.textureArea;
    attachment.page = region.page;
    // Moves coordinates within the picture to its area on the page: with an origin of 0.5 and a
    // width of 0.25, a u of 1 becomes 0.75.
    for (Vec2& uv : attachment.uvs) uv = origin + Vec2{uv.x * size.width, uv.y * size.height};
}

Attachment readAttachment(const JsonField& field, const SkeletonData& skeleton, const Atlas& atlas) {
    const auto kind = field["type"].keyword<Kind>({{"region", Kind::Region},
                                                   {"mesh", Kind::Mesh},
                                                   {"skinnedMesh", Kind::SkinnedMesh},
                                                   {"box", Kind::BoundingBox}});
    // A box gets no page, which is what keeps it from being drawn. It needs no region in the atlas
    // either.
    if (kind == Kind::BoundingBox) return {.kind = kind, .vertices = readPoints(field["vertices"])};

    // An attachment that names no region uses the one with its own name.
    const AtlasRegion* region = atlas.findRegion(field["region"].text(field.name()));
    if (!region) field.fail("has no region in the atlas");
    Attachment attachment{.kind = kind, .color = readColor(field["color"])};
    if (kind == Kind::Region) {
        shapeAsRegion(attachment, field, region->size);
    } else {
        shapeAsMesh(attachment, field, skeleton);
    }
    // Has to follow the shaping, which fills in the coordinates that this converts.
    mapOntoPage(attachment, *region);
    return attachment;
}

Skin readSkin(const JsonField& field, const SkeletonData& skeleton, const Atlas& atlas) {
    Skin skin{.name = field.name()};
    // Goes by the skeleton's slots and not the skin's members, so that the skin has an entry at
    // each slot index, even an empty one. `Pose::findAttachment` indexes the list without a check.
    // Slot names that the skeleton lacks are passed over.
    for (const SlotData& slot : skeleton.slots) {
        auto& attachments = skin.slots.emplace_back();
        for (const JsonField& attachment : field[slot.name].members()) {
            attachments[attachment.name()] = readAttachment(attachment, skeleton, atlas);
        }
    }
    return skin;
}

SkeletonData readSkeleton(const JsonField& root, const Atlas& atlas, float scale) {
    // The size is scaled here, so 200 at a scale of 0.5 is stored as 100. Bones and vertices stay
    // in the file's units, and `Pose::updateWorld` scales them.
    SkeletonData skeleton{
        .name = root.name(), .size = {root["width"].number() * scale, root["height"].number() * scale}, .scale = scale};
    // Each bone is added before the next is read, so that the next can name it as its parent.
    for (const JsonField& bone : root["bones"].elements()) skeleton.bones.push_back(readBone(bone, skeleton));
    if (skeleton.bones.empty()) root["bones"].fail("is empty");
    for (const JsonField& slot : root["slots"].elements()) skeleton.slots.push_back(readSlot(slot, skeleton));
    for (const JsonField& skin : root["skins"].members()) skeleton.skins.push_back(readSkin(skin, skeleton, atlas));
    for (const JsonField& animation : root["animations"].members()) {
        skeleton.animations.push_back(readAnimation(animation, skeleton, root["events"]));
    }
    return skeleton;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::parse(const std::string& name, std::string_view json,
                                                        const Atlas& atlas, float scale) {
    // Declared outside the `try` because the fields refer to it during the whole reading.
    JsonDocument document;
    try {
        // Damaged JSON takes the same way out as a bad field: one log line and null.
        if (!document.parse(json)) throw SkeletonError(document.getParseError());
        return std::make_shared<SkeletonData>(readSkeleton({document, name}, atlas, scale));
    } catch (const SkeletonError& error) {
        log("Unusable skeleton %s: %s", name.c_str(), error.what());
        return nullptr;
    }
}

}  // namespace engine
