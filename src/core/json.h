#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"
#include "engine/json.h"

using engine::Json;
using engine::JsonDocument;

/// Reads the game's JSON resources: tables, texts and layouts.
class JsonReader : public Singleton<JsonReader> {
public:
    /// Parses the enciphered copy in "c_jdx", or else the plain file in "json".
    /// A missing or malformed file leaves the document's root as it was and sets its parse error.
    void readJson(const std::string& fileName, JsonDocument& document);
};

/// The two steps of loading a table.
class BaseLoader {
public:
    using ValueCallback = std::function<void(const Json&)>;

    /// Calls back once for each element of the array, in order.
    static void readValues(const Json& array, const ValueCallback& callback);

    /// Calls back exactly once with the file's root member of that name; with null when file or member is missing.
    static void readAndParse(const std::string& fileName, const std::string& rootKey, const ValueCallback& callback);
};
