#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>

#include "core/files.h"
#include "core/json.h"
#include "core/random.h"
#include "data/bundle.h"

/// What every loader is made of: reading a table's file, making its records, and the lookups that recur.
/// A lookup answers the first match in the table's order, or null.
namespace table {

/// The file of one table, parsed.
class File {
public:
    explicit File(const std::string& fileName) : tableName_(vell_util::getBaseName(fileName)) {
        JsonReader::getInstance()->readJson(fileName, document_);
    }

    /// The root member "_dog" of "_dog.json"; null when the file is missing or broken. Lives as long as this.
    const Json& rows() const { return document_[tableName_]; }

private:
    std::string tableName_;
    JsonDocument document_;
};

/// Replaces the content of `table` by the records of `rows`, skipping bad rows with a log line.
/// `place`, if given, is told each record and its position in the file, from 0.
template <class Key, class Record>
void parse(const Json& rows, std::map<Key, std::shared_ptr<Record>>& table,
           std::type_identity_t<void (*)(Record&, int position)> place = nullptr) {
    table.clear();
    for (int position = 0; position < std::ssize(rows.elements()); ++position) {
        const auto record = std::make_shared<Record>();
        RowReader reader(rows.elements()[position]);
        record->read(reader);
        if (!reader.accept(position)) {
            continue;
        }
        if (place) {
            place(*record, position);
        }
        if constexpr (std::is_same_v<Key, int>) {
            table[position] = record;
        } else {
            table[record->getKeycode()] = record;
        }
    }
}

template <class Rows, class Predicate>
typename Rows::mapped_type findIf(const Rows& rows, Predicate matches) {
    for (const auto& [key, record] : rows) {
        if (matches(*record)) {
            return record;
        }
    }
    return nullptr;
}

template <class Rows, class Getter, class Value>
typename Rows::mapped_type findBy(const Rows& rows, Getter field, const Value& value) {
    return findIf(rows, [&](const auto& record) { return std::invoke(field, record) == value; });
}

template <class Record>
std::shared_ptr<Record> find(const RowsByKeycode<Record>& rows, const std::string& keycode) {
    const auto found = rows.find(keycode);
    return found == rows.end() ? nullptr : found->second;
}

template <class Record>
std::shared_ptr<Record> find(const RowsByPosition<Record>& rows, const std::string& keycode) {
    return findBy(rows, &Record::getKeycode, keycode);
}

/// The row of the highest level; negative levels do not count.
template <class Rows, class Getter>
typename Rows::mapped_type findHighest(const Rows& rows, Getter level) {
    long long highest = 0;
    for (const auto& [key, record] : rows) {
        highest = std::max<long long>(highest, std::invoke(level, record));
    }
    return findBy(rows, level, highest);
}

/// The row one level above that of `keycode`, an unknown keycode counting as level 0.
template <class Rows, class Getter>
typename Rows::mapped_type findNext(const Rows& rows, Getter level, const std::string& keycode) {
    const auto current = table::find(rows, keycode);
    return findBy(rows, level, current ? std::invoke(level, current) + 1LL : 1LL);
}

/// The row at `index`, counted from 0.
template <class Rows>
typename Rows::mapped_type at(const Rows& rows, long long index) {
    return index < 0 || index >= std::ssize(rows) ? nullptr : std::next(rows.begin(), index)->second;
}

/// Any row, all equally likely. Takes one random number, also from an empty table.
template <class Rows>
typename Rows::mapped_type draw(const Rows& rows) {
    return at(rows, vell_util::getRandomInt(0, static_cast<int>(rows.size()) - 1));
}

}  // namespace table
