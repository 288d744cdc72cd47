#include "data/text_loader.h"

#include "core/number_text.h"
#include "core/text.h"
#include "data/table.h"
#include "engine/missing.h"

namespace {

const TextLoader::NetworkErrorData kNoError;
const std::string kNoText;

/// A text, or an integer's digits; a missing value counts as the integer 0.
std::string textOrDigits(const Json& value) {
    return value.isString() ? value.asString() : std::to_string(value.asInt64());
}

}  // namespace

TextLoader::TextLoader() {
    parseTexts();
    parseNetworkErrorTexts();
}

void TextLoader::parseTexts() {
    texts_.clear();
    const table::File file("_texts.json");
    int position = 0;
    for (const Json& row : file.rows().elements()) {
        RowReader reader(row);
        std::string key;
        reader.read(key, "Keycode");
        if (!reader.accept(position++)) continue;

        // A row without a usable text still defines its key, and leaves an earlier text in place.
        std::string& text = texts_[key];
        const Json& value = row["Text"];
        if (value.isString()) text = value.asString();
        if (value.isNumber()) text = vell_util::numberToString(value.asDouble());
        vell_util::replaceNewLine(text);
    }
}

void TextLoader::parseNetworkErrorTexts() {
    networkErrors_.clear();
    const table::File file("_network_error_texts.json");
    int position = 0;
    for (const Json& row : file.rows().elements()) {
        RowReader reader(row);
        long long code = 0;
        NetworkErrorData error;
        reader.read(code, "Keycode");
        reader.read(error.Command, "Command");
        if (!reader.accept(position++)) continue;

        error.CommandValue = textOrDigits(row["CommandValue"]);
        error.Text = textOrDigits(row["Text"]);
        vell_util::replaceNewLine(error.Text);
        networkErrors_[code] = error;
    }
}

const std::string& TextLoader::getText(const std::string& key) const {
    if (const std::string* text = findText(key)) return *text;
    engine::reportMissing("text", key);
    return kNoText;
}

const std::string* TextLoader::findText(const std::string& key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? nullptr : &found->second;
}

bool TextLoader::isExistNetworkErrorText(int code) const {
    return networkErrors_.contains(code);
}

const std::string& TextLoader::getNetworkErrorText(int code) const {
    return networkError(code).Text;
}

const std::string& TextLoader::getNetworkErrorCommand(int code) const {
    return networkError(code).Command;
}

const std::string& TextLoader::getNetworkErrorCommandValue(int code) const {
    return networkError(code).CommandValue;
}

const TextLoader::NetworkErrorData& TextLoader::networkError(int code) const {
    const auto found = networkErrors_.find(code);
    return found == networkErrors_.end() ? kNoError : found->second;
}

const std::string& textOf(const std::string& key) {
    return TextLoader::getInstance()->getText(key);
}
