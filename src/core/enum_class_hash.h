#pragma once

#include <cstddef>

namespace vell_util {

/// Hashes an enumerator by its value, for the keys of unordered containers.
struct EnumClassHash {
    template <typename Enum>
    std::size_t operator()(Enum value) const {
        return static_cast<std::size_t>(value);
    }
};

}  // namespace vell_util
