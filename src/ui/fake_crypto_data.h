#pragma once

#include <cstdint>
#include <string>

namespace vell_crypto {

/// A value that says which of its two members it holds.
struct FakeCryptoData {
    enum class Type { Empty = 0, String = 1, Int64 = 3 };

    Type type = Type::Empty;
    std::int64_t integer = 0;
    std::string text;
};

}  // namespace vell_crypto
