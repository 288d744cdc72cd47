#pragma once

#include <cstddef>
#include <string>

#include "engine/bytes.h"
#include "engine/codecs.h"

// The game's wrappers over the engine's codecs. Each replaces `out` and leaves it empty on failure, unless it says
// otherwise. Any thread may call them.

void xxtea_encrypt(const std::string& key, const Bytes& plain, Bytes& out);
void xxtea_encrypt(const std::string& key, const std::string& plain, Bytes& out);
void xxtea_encrypt(const std::string& key, const void* plain, std::size_t length, Bytes& out);
void xxtea_decrypt(const std::string& key, const Bytes& cipher, Bytes& out);

void base64_encode(const Bytes& bytes, Bytes& out);
/// Does nothing: the game never receives base64. engine::base64Decode is the one that decodes.
void base64_decode(const Bytes& text, Bytes& out);

namespace vell_util {

/// Inflates a zlib or gzip stream of at most `mostBytes` once inflated.
void uncompressZip(const Bytes& packed, Bytes& out, std::size_t mostBytes = engine::kMostInflatedBytes);
/// Appends a zlib stream to `out`.
void compressMemory(const Bytes& bytes, Bytes& out);
/// The same as compressMemory.
void compressZip(const Bytes& bytes, Bytes& out);

/// XORs the data with the repeated key. An empty key changes nothing.
void encode(const Bytes& data, Bytes& out, const Bytes& key);

}  // namespace vell_util
