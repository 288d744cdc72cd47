/*
 * Loads tables in two steps: readAndParse hands one root member of a file to its callback, and
 * readValues walks an array row by row.
 */
#include "core/json.h"

#include <exception>

#include "core/encoded_files.h"

void JsonReader::readJson(const std::string& fileName, JsonDocument& document) {
    Bytes bytes;
    vell_util::readEncodedFileOrDefaultFile(fileName, "c_jdx", "json", bytes);
    // When neither copy can be read, the empty text makes the parse fail.
    document.parse(asText(bytes));
}

void BaseLoader::readValues(const Json& array, const ValueCallback& callback) {
    try {
        for (const Json& element : array.elements()) callback(element);
    } catch (const std::exception&) {
        // A loader's caller learns only that loading failed, whichever row or library was at fault.
        throw std::exception();
    }
}

void BaseLoader::readAndParse(const std::string& fileName, const std::string& rootKey, const ValueCallback& callback) {
    JsonDocument document;
    JsonReader::getInstance()->readJson(fileName, document);
    // The document ends with this call, so the callback must keep no reference into it.
    callback(document[rootKey]);
}
