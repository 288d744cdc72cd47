/*
 * Splits a request's text into a map of fields once, in the constructor, and then serves them as
 * text, number or checked JSON. The part from the service on is split separately, because a raw
 * JSON field takes everything up to the end of its part.
 */
#include "server/form.h"

#include <charconv>

#include "core/json.h"
#include "server/reply.h"

namespace server {
namespace {

/// These come last and unescaped, so they may hold any number of "&" and "=".
bool isRawJson(std::string_view name) {
    return name == "log" || name == "data";
}

}  // namespace

Form::Form(std::string_view text) {
    // The last match counts, as raw JSON may hold "&service=" itself. In
    // "a=1&data={}&service=S&function=F" the first part is "a=1&data={}".
    const std::size_t ending = text.rfind("&service=");
    if (ending == std::string_view::npos) throw MalformedRequest("the request names no service");
    addPairs(text.substr(0, ending));
    addPairs(text.substr(ending));
}

void Form::addPairs(std::string_view pairs) {
    while (!pairs.empty()) {
        if (pairs.front() == '&') pairs.remove_prefix(1);
        const std::size_t equals = pairs.find('=');
        if (equals == std::string_view::npos) throw MalformedRequest("a field has no value");

        const std::string_view name = pairs.substr(0, equals);
        pairs.remove_prefix(equals + 1);
        // For the last pair find gives npos, and substr then takes all that is left.
        const std::string_view value = isRawJson(name) ? pairs : pairs.substr(0, pairs.find('&'));
        pairs.remove_prefix(value.size());
        if (!values_.emplace(name, value).second) throw MalformedRequest("a field is given twice");
    }
}

const std::string& Form::text(const std::string& name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) throw MalformedRequest(name + " is missing");
    return found->second;
}

std::int64_t Form::number(const std::string& name) const {
    const std::string& digits = text(name);
    const char* end = digits.data() + digits.size();
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The whole text must be digits, with a minus at most: "12a" stops early, while an empty or
    // too large number sets the error.
    if (error != std::errc() || stop != end) throw MalformedRequest(name + " is no number");
    return value;
}

const std::string& Form::json(const std::string& name) const {
    const std::string& value = text(name);
    // Parsed only as a check; the caller gets the text unchanged.
    if (!JsonDocument().parse(value)) throw MalformedRequest(name + " is no JSON");
    return value;
}

}  // namespace server
