#include "data/row_reader.h"

#include "core/text.h"
#include "engine/log.h"

void RowReader::read(std::string& field, const char* key, TextForm form) {
    const Json& value = row_[key];
    if (value.isString()) {
        field = value.asString();
    } else if (form == TextForm::OrInteger && value.isInt64()) {
        field = std::to_string(value.asInt64());
    } else {
        reject(key);
    }
    if (form == TextForm::WithLineBreaks) vell_util::replaceNewLine(field);
}

void RowReader::read(int& field, const char* key) {
    field = number(key).asInt();
}

void RowReader::read(long long& field, const char* key) {
    field = number(key).asInt64();
}

void RowReader::read(double& field, const char* key) {
    field = number(key).asDouble();
}

void RowReader::read(std::vector<std::string>& field, const char* key) {
    for (const Json& element : row_[key].elements()) {
        if (!element.isString()) reject(key);
        field.push_back(element.asString());
    }
}

bool RowReader::accept(int position) const {
    if (badKey_) {
        engine::log("Table row %d (\"%s\") is skipped: its \"%s\" is missing or unusable", position,
                    row_["keycode"].asString().c_str(), badKey_);
    }
    return !badKey_;
}

const Json& RowReader::number(const char* key) {
    const Json& value = row_[key];
    if (!value.isNumber() && !value.isNull()) reject(key);
    return value;
}

void RowReader::reject(const char* key) {
    if (!badKey_) badKey_ = key;
}
