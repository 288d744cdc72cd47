#include <algorithm>

#include "engine/skeleton/json_field.h"

namespace engine {
namespace {

using Property = Timeline::Property;

Curve readCurve(const JsonField& field) {
    if (field && !field.isText()) return {Curve::Kind::Bezier, field.numbers(4)};
    return {field.keyword<Curve::Kind>({{"linear", Curve::Kind::Linear}, {"step", Curve::Kind::Step}})};
}

Keyframe::SlotOrder readOrder(const JsonField& field, const SkeletonData& skeleton) {
    Keyframe::SlotOrder order;
    for (const JsonField& slot : field.elements()) order.push_back(slot.indexIn(skeleton.slots));
    if (order.size() != skeleton.slots.size()) field.fail("must list every slot");
    return order;
}

Keyframe readKey(const JsonField& field, Property property, const SkeletonData& skeleton) {
    Keyframe key{.time = field["time"].number(), .curve = readCurve(field["curve"])};
    const JsonField value = field["value"];
    switch (property) {
        case Property::Rotate:
        case Property::Alpha: key.value = value.numbers(1); break;
        case Property::Move:
        case Property::Scale: key.value = value.numbers(2); break;
        case Property::Color: key.value = value.numbers(4); break;
        case Property::Attachment: key.value = value.text(); break;
        case Property::Order: key.value = readOrder(value, skeleton); break;
    }
    return key;
}

size_t readTarget(const JsonField& field, Property property, const SkeletonData& skeleton) {
    if (property == Property::Order) return 0;
    const bool ofBone = property == Property::Move || property == Property::Rotate || property == Property::Scale;
    return ofBone ? field["bone"].indexIn(skeleton.bones) : field["slot"].indexIn(skeleton.slots);
}

Timeline readTimeline(const JsonField& field, const SkeletonData& skeleton) {
    const auto property = field["property"].keyword<Property>({
        {"move", Property::Move},
        {"rotate", Property::Rotate},
        {"scale", Property::Scale},
        {"color", Property::Color},
        {"alpha", Property::Alpha},
        {"attachment", Property::Attachment},
        {"order", Property::Order},
    });
    Timeline timeline{property, readTarget(field, property, skeleton)};
    for (const JsonField& key : field["keys"].elements()) timeline.keys.push_back(readKey(key, property, skeleton));
    if (timeline.keys.empty()) field["keys"].fail("is empty");
    if (!std::ranges::is_sorted(timeline.keys, {}, &Keyframe::time)) field["keys"].fail("goes back in time");
    return timeline;
}

EventValues readEventValues(const JsonField& field) {
    return {field["int"].integer(), field["float"].number(), field["text"].text()};
}

SkeletonEvent readEvent(const JsonField& field, const JsonField& eventDefaults) {
    const std::string name = field["name"].text();
    return {name, field["time"].number(), readEventValues(field), readEventValues(eventDefaults[name])};
}

float lastKeyTime(const Animation& animation) {
    float time = animation.events.empty() ? 0 : animation.events.back().time;
    for (const Timeline& timeline : animation.timelines) time = std::max(time, timeline.keys.back().time);
    return time;
}

}  // namespace

Animation readAnimation(const JsonField& field, const SkeletonData& skeleton, const JsonField& eventDefaults) {
    Animation animation{.name = field.name()};
    for (const JsonField& timeline : field["timelines"].elements()) {
        animation.timelines.push_back(readTimeline(timeline, skeleton));
    }
    for (const JsonField& event : field["events"].elements())
        animation.events.push_back(readEvent(event, eventDefaults));
    std::ranges::stable_sort(animation.events, {}, &SkeletonEvent::time);
    animation.duration = field["duration"].number(lastKeyTime(animation));
    return animation;
}

}  // namespace engine
