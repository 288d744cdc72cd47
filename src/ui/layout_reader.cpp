#include "ui/layout_reader.h"

#include "core/text.h"

namespace {

constexpr int kStepsPerActionSet = 5;
constexpr float kHundredth = 0.01f;

const Json kAbsent;

}  // namespace

void LayoutReader::read(std::string& field, const char* key, LayoutForm form) {
    const Json& value = find(key);
    if (value.isInt64() && (form == LayoutForm::Text || form == LayoutForm::ZeroText)) {
        field = std::to_string(value.asInt64());
    } else {
        field = value.asString(form == LayoutForm::ZeroText ? "0" : "");
    }
    if (form == LayoutForm::Keyword) vell_util::make_lower(field);
}

void LayoutReader::read(long long& field, const char* key, LayoutForm form) {
    const Json& value = find(key);
    const bool refused = form == LayoutForm::IntegerOnly && !value.isInt64();
    field = refused ? 0 : value.asInt64(form == LayoutForm::OneIfAbsent ? 1 : 0);
}

void LayoutReader::read(double& field, const char* key, LayoutForm form) {
    field = find(key).asDouble();
    if (form == LayoutForm::Hundredths) {
        field = static_cast<float>(field) * kHundredth;
    } else if (form == LayoutForm::Scale && field != kActionBaseValue) {
        field *= kHundredth;
    }
}

void LayoutReader::read(std::vector<std::string>& steps, const char* key) {
    for (int step = 1; step <= kStepsPerActionSet; ++step) {
        steps.push_back(record_[key + std::to_string(step)].asString());
    }
}

void LayoutReader::read(std::vector<float>& steps, const char* key) {
    for (int step = 1; step <= kStepsPerActionSet; ++step) {
        steps.push_back(record_[key + std::to_string(step)].asFloat());
    }
}

// A file usually lists the members in the order they are read, so the search goes on from the last one found. With 88
// members in thousands of records, starting over each time would show in the start-up time.
const Json& LayoutReader::find(const char* key) {
    const Json::Object& members = record_.members();
    for (std::size_t tried = 0; tried < members.size(); ++tried) {
        const auto& [name, value] = members[nextMember_];
        nextMember_ = (nextMember_ + 1) % members.size();
        if (name == key) return value;
    }
    return kAbsent;
}
