#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>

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

/// Numbers pass by value, texts by reference.
template <class T>
using FieldValue = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

/// Makes a record's members and its `read(RowReader&)` from the one list of its fields. In the list,
///     FIELD(type, Name, "key")    is private, with `getName()` and `setName()`;
///     MEMBER(type, Name, "key")   is the public member `Name`.
/// A `TextForm` may follow the key of a text.
#define RECORD_FIELDS(LIST)                         \
public:                                             \
    LIST(RECORD_ACCESSORS, RECORD_MEMBER)           \
    void read(RowReader& row) {                     \
        LIST(RECORD_READ_FIELD, RECORD_READ_MEMBER) \
    }                                               \
                                                    \
private:                                            \
    LIST(RECORD_STORAGE, RECORD_NOTHING)

#define RECORD_ACCESSORS(T, Name, ...)    \
    FieldValue<T> get##Name() const {     \
        return Name##_;                   \
    }                                     \
    void set##Name(FieldValue<T> value) { \
        Name##_ = value;                  \
    }
#define RECORD_STORAGE(T, Name, ...) T Name##_{};
#define RECORD_MEMBER(T, Name, ...) T Name{};
#define RECORD_READ_FIELD(T, Name, ...) row.read(Name##_, __VA_ARGS__);
#define RECORD_READ_MEMBER(T, Name, ...) row.read(Name, __VA_ARGS__);
#define RECORD_NOTHING(...)
