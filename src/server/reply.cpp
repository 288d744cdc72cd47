#include "server/reply.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace server {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void writeMember(Writer& writer, const std::string& name, const Record::Value& value) {
    writer.Key(name.c_str());
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        writer.Int64(*number);
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        writer.Bool(*flag);
    } else {
        writer.String(std::get<std::string>(value).c_str());
    }
}

void writeRecords(Writer& writer, const std::vector<Record>& records) {
    writer.Key("AccountObjects");
    writer.StartArray();
    for (const Record& record : records) {
        writer.StartObject();
        writeMember(writer, "ClassType", record.classType);
        for (const auto& [name, value] : record.fields) {
            writeMember(writer, name, value);
        }
        writer.EndObject();
    }
    writer.EndArray();
}

void writeDictionary(Writer& writer, const ResultDictionary& dictionary) {
    writer.Key("ResultDictionary");
    writer.StartArray();
    for (const auto& [name, value] : dictionary) {
        writer.StartObject();
        writeMember(writer, "Item1", name);
        writeMember(writer, "Item2", value);
        writer.EndObject();
    }
    writer.EndArray();
}

}  // namespace

std::string Reply::toJson(const std::string& responseTime) const {
    rapidjson::StringBuffer text;
    Writer writer(text);
    writer.StartObject();
    writeMember(writer, "ResponseTime", responseTime);
    writeMember(writer, "ResultCode", code);
    writeMember(writer, "Exception", exception);
    writeRecords(writer, records);
    writeDictionary(writer, dictionary);
    writer.EndObject();
    return text.GetString();
}

}  // namespace server
