#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/bytes.h"

// Ciphers and encodings. None keeps state, so any thread may call them.
namespace engine {

/// XXTEA over the bytes and a final word that holds their count. The key is cut or zero-filled to 16 bytes.
Bytes xxteaEncrypt(std::string_view key, const Bytes& plain);
/// Nothing when the length word does not fit the cipher text, which is how a wrong key or damage shows.
std::optional<Bytes> xxteaDecrypt(std::string_view key, const Bytes& cipher);

/// A zlib stream at the best compression.
Bytes deflate(const Bytes& plain);
/// Far above any resource or reply; it stops a few hostile kilobytes from eating the memory.
inline constexpr std::size_t kMostInflatedBytes = std::size_t{256} * 1024 * 1024;

/// Unpacks a zlib or gzip stream. Nothing when it is damaged, cut short or would come to more than `mostBytes`.
std::optional<Bytes> inflate(const Bytes& packed, std::size_t mostBytes = kMostInflatedBytes);

/// Standard alphabet, filled up with "=", without line breaks.
std::string base64Encode(const Bytes& bytes);
/// Nothing when the text holds a character outside the alphabet.
std::optional<Bytes> base64Decode(std::string_view text);

}  // namespace engine
