// Json to and from text. This is the only file that knows RapidJSON.
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>

#include <cmath>

#include "engine/json.h"

namespace engine {
namespace {

// Parsing recurses once a level, so a hostile reply could otherwise exhaust the stack.
constexpr std::size_t kMaxDepth = 200;

/// Builds a Json from the parser's events. The method names are the parser's.
class TreeBuilder {
public:
    // Stays null until the outermost value is complete.
    Json root;

    // Each event answers whether to go on; false makes the reader stop with an error.
    bool Null() { return add(Json()); }
    bool Bool(bool flag) { return add(flag); }
    bool Int(int number) { return add(number); }
    bool Uint(unsigned number) { return add(number); }
    bool Int64(std::int64_t number) { return add(number); }
    bool Uint64(std::uint64_t number) { return add(number); }
    bool Double(double number) { return add(number); }
    // The reader calls this only when told to pass numbers as strings, which the parse below does
    // not ask for.
    bool RawNumber(const char*, unsigned, bool) { return false; }
    bool String(const char* text, unsigned length, bool) { return add(std::string(text, length)); }

    bool StartObject() { return open(); }
    bool Key(const char* text, unsigned length, bool) {
        // The null is a placeholder that add overwrites with the value that follows. Repeated
        // names are all kept, and lookups then find the first.
        open_.back().members.emplace_back(std::string(text, length), Json());
        return true;
    }
    bool EndObject(unsigned) { return close(Json::object(std::move(open_.back().members))); }

    bool StartArray() { return open(); }
    bool EndArray(unsigned) { return close(Json::array(std::move(open_.back().elements))); }

private:
    // A container being read. Nothing records which kind it is: a value inside an object always
    // follows a key, so members that are not empty mark an object.
    struct Container {
        Json::Object members;
        Json::Array elements;
    };

    bool open() {
        open_.emplace_back();
        // The 200th nested container is accepted; the 201st answers false and ends the parse.
        return open_.size() <= kMaxDepth;
    }

    bool close(Json container) {
        // The finished container leaves the stack first, so that add sees its parent. The caller
        // has already moved the contents out of the entry that goes away here.
        open_.pop_back();
        return add(std::move(container));
    }

    // Out of line, since GCC 12 takes the unused alternatives of an inlined variant for uninitialised values.
    [[gnu::noinline]] bool add(Json value) {
        // For {"a":[1]}, the key puts a null member into the object's entry, and 1 goes to the
        // elements of the array's entry. Closing the array overwrites that null, and closing the
        // object leaves the stack empty, so the object becomes the root.
        if (open_.empty()) {
            root = std::move(value);
        } else if (open_.back().members.empty()) {
            open_.back().elements.push_back(std::move(value));
        } else {
            open_.back().members.back().second = std::move(value);
        }
        return true;
    }

    // The containers not yet closed, outermost first.
    std::vector<Container> open_;
};

void writeText(const std::string& text, auto& writer) {
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void writeScalar(const Json& json, auto& writer) {
    if (json.isString()) {
        writeText(json.asString(), writer);
    } else if (json.isInt64()) {
        writer.Int64(json.asInt64());
    } else if (json.isUint64()) {
        writer.Uint64(json.asUint64());
    } else if (json.isDouble()) {
        // JSON has no word for infinity, and one lost number is better than an unreadable save.
        writer.Double(std::isfinite(json.asDouble()) ? json.asDouble() : 0.0);
    } else if (json.isBool()) {
        writer.Bool(json.asBool());
    } else {
        writer.Null();
    }
}

template <typename Writer>
void writeValue(const Json& json, Writer& writer) {
    // Recurses once for each nested container; members come out in their stored order.
    if (json.isObject()) {
        writer.StartObject();
        for (const auto& [name, value] : json.members()) {
            writeText(name, writer);
            writeValue(value, writer);
        }
        writer.EndObject();
    } else if (json.isArray()) {
        writer.StartArray();
        for (const Json& element : json.elements()) {
            writeValue(element, writer);
        }
        writer.EndArray();
    } else {
        writeScalar(json, writer);
    }
}

// The Writer type alone decides between compact and indented text.
template <typename Writer>
std::string writeDocument(const Json& json) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writeValue(json, writer);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace

Json Json::parse(std::string_view text) {
    JsonDocument document;
    document.parse(text);
    // After a failed parse the root is still the null it started as. Moving through the base
    // reference takes the value and leaves the error behind.
    Json& root = document;
    return std::move(root);
}

std::string Json::toString() const {
    return writeDocument<rapidjson::Writer<rapidjson::StringBuffer>>(*this);
}

std::string Json::toPrettyString() const {
    return writeDocument<rapidjson::PrettyWriter<rapidjson::StringBuffer>>(*this);
}

bool JsonDocument::parse(std::string_view text) {
    // The stream reads up to a zero byte, which a string_view need not have at its end.
    const std::string terminated(text);
    rapidjson::StringStream stream(terminated.c_str());
    // Building apart from the current root is what lets a failed parse leave that root untouched.
    TreeBuilder builder;
    const rapidjson::ParseResult result = rapidjson::Reader().Parse(stream, builder);

    // Also clears the error of an earlier parse on success. Text after the first complete value
    // counts as an error.
    parseError_ = result.IsError() ? rapidjson::GetParseError_En(result.Code()) : "";
    errorOffset_ = result.Offset();
    if (!hasParseError()) {
        // Named in full because JsonDocument's own assignment hides the one for the base; only the
        // value is replaced.
        Json::operator=(std::move(builder.root));
    }
    return !hasParseError();
}

}  // namespace engine
