#pragma once

#include <string_view>
#include <vector>

/// File contents, cipher texts and compressed data.
using Bytes = std::vector<char>;

inline Bytes toBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// The bytes as a text; valid for as long as they are.
inline std::string_view asText(const Bytes& bytes) {
    return {bytes.data(), bytes.size()};
}
