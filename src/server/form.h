#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace server {

/// The deciphered text of a request: "name=value" pairs joined by "&", ending in the service and the function.
/// Whatever is missing or of the wrong kind throws `MalformedRequest`.
class Form {
public:
    explicit Form(std::string_view text);

    const std::string& text(const std::string& name) const;
    std::int64_t number(const std::string& name) const;
    /// A value that must be well-formed JSON, as its text.
    const std::string& json(const std::string& name) const;

private:
    void addPairs(std::string_view pairs);

    std::map<std::string, std::string> values_;
};

}  // namespace server
