#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of an XML property list: a dictionary, an array or a scalar.
class PropertyList {
public:
    /// The document's root value; nothing when the document is damaged.
    static std::optional<PropertyList> parse(std::string_view xml);

    /// A dictionary's entry. An absent one answers the fallbacks below, and has no entries.
    const PropertyList& operator[](std::string_view key) const;
    bool exists() const { return exists_; }
    /// The entries of a dictionary or the items of an array, in the document's order.
    const std::vector<PropertyList>& entries() const { return entries_; }
    /// The key under which this value stands in its dictionary.
    const std::string& key() const { return key_; }

    /// A scalar as written; true and false read as "1" and "0".
    const std::string& asString() const { return text_; }
    /// The fallback stands in for what is absent or no finite number.
    float asFloat(float fallback = 0) const;
    int asInt(int fallback = 0) const;
    bool asBool() const { return asFloat() != 0; }

private:
    friend struct PropertyListReader;

    bool exists_ = false;
    std::string key_;
    std::string text_;
    std::vector<PropertyList> entries_;
};

}  // namespace engine
