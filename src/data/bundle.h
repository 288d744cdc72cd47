#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/property.h"
#include "data/row_reader.h"

/// Base of every record of a table or a layout.
class Bundle {
public:
    virtual ~Bundle() = default;
};

/// A table in byte order of its keycodes. Of two rows with one keycode it holds the later.
template <class Record>
using RowsByKeycode = std::map<std::string, std::shared_ptr<Record>>;

/// A table in the order of its file, keyed by position from 0. Of two rows with one keycode, lookups find the earlier.
template <class Record>
using RowsByPosition = std::map<int, std::shared_ptr<Record>>;

/// Makes a record's members and its `read(reader)` from the one list of its fields. In the list,
///     FIELD(type, Name, "key")    is a property, with `getName()` and `setName()`;
///     MEMBER(type, Name, "key")   is the public member `Name`.
/// A `TextForm` may follow the key of a text.
#define RECORD_FIELDS(LIST)                            \
public:                                                \
    LIST(RECORD_PROPERTY, RECORD_MEMBER)               \
    void read(auto& row) {                             \
        LIST(RECORD_READ_PROPERTY, RECORD_READ_MEMBER) \
    }

#define RECORD_PROPERTY(Type, Name, ...) PROPERTY(Type, Name)
#define RECORD_MEMBER(Type, Name, ...) Type Name{};
#define RECORD_READ_PROPERTY(Type, Name, ...) row.read(Name##_, __VA_ARGS__);
#define RECORD_READ_MEMBER(Type, Name, ...) row.read(Name, __VA_ARGS__);
