/*
 * Turns an XML property list into a tree of values and reads numbers from its scalars. Parsing
 * finds the first element inside plist and walks it recursively; one malformed entry or unknown
 * type makes the whole parse fail, so a caller gets a full tree or nothing. Lookups and number
 * reads then go by fallbacks instead of errors.
 */
#include "engine/property_list.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

using Element = tinyxml2::XMLElement;

// Returned by reference for a missing key, so lookups can be chained through absent dictionaries.
const PropertyList kAbsent;

std::string textOf(const Element& element) {
    return element.GetText() ? element.GetText() : "";
}

template <class Number>
Number parseNumber(const std::string& text, Number fallback) {
    // Reading as double lets an int accept "2.7" as 2. The range test comes before the cast, which
    // would be undefined for a value too large, and also turns away infinity and NaN.
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool fits = std::abs(value) <= static_cast<double>(std::numeric_limits<Number>::max());
    return result.ec == std::errc() && fits ? static_cast<Number>(value) : fallback;
}

}  // namespace

struct PropertyListReader {
    static bool read(const Element& element, PropertyList& value) {
        const std::string_view type = element.Name();
        value.exists_ = true;
        if (type == "dict" || type == "array") return readEntries(element, type == "dict", value);
        if (type == "true" || type == "false") {
            value.text_ = type == "true" ? '1' : '0';
            return true;
        }
        value.text_ = textOf(element);
        return type == "string" || type == "integer" || type == "real" || type == "data" || type == "date";
    }

    static bool readEntries(const Element& container, bool keyed, PropertyList& value) {
        for (const Element* child = container.FirstChildElement(); child; child = child->NextSiblingElement()) {
            PropertyList& entry = value.entries_.emplace_back();
            if (keyed) {
                if (child->Name() != std::string_view("key")) return false;
                entry.key_ = textOf(*child);
                // A key and its value are two siblings; the loop's own step then moves on from the
                // value. A last key without a value leaves null here.
                child = child->NextSiblingElement();
            }
            if (!child || !read(*child, entry)) return false;
        }
        return true;
    }
};

std::optional<PropertyList> PropertyList::parse(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    const Element* list = document.FirstChildElement("plist");
    const Element* root = list ? list->FirstChildElement() : nullptr;
    PropertyList value;
    if (!root || !PropertyListReader::read(*root, value)) return std::nullopt;
    return value;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // Of duplicate keys the first wins.
    const auto entry = std::ranges::find(entries_, key, &PropertyList::key_);
    return entry == entries_.end() ? kAbsent : *entry;
}

float PropertyList::asFloat(float fallback) const {
    return parseNumber(text_, fallback);
}

int PropertyList::asInt(int fallback) const {
    return parseNumber(text_, fallback);
}

}  // namespace engine
