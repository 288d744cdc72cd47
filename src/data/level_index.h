#pragma once

#include <map>
#include <utility>

#include "data/bundle.h"

/// Finds a table's rows by kind and level without walking it: the play field asks several times a frame.
template <class Record>
class LevelIndex {
public:
    using Kind = decltype(Record::Type);

    /// Borrows the records of `rows`. Of two with the same kind and level, the smaller keycode is found.
    void rebuild(const RowsByKeycode<Record>& rows) {
        records_.clear();
        for (const auto& [keycode, record] : rows) {
            records_.try_emplace({record->Type, record->getLevel()}, record.get());
        }
    }

    const Record* find(Kind kind, int level) const {
        const auto found = records_.find({kind, level});
        return found == records_.end() ? nullptr : found->second;
    }

private:
    std::map<std::pair<Kind, int>, const Record*> records_;
};
