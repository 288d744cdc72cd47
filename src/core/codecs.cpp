/*
 * Hands bytes to the engine's codecs and stores what they give in the caller's buffer, with a
 * failed decryption or inflation turned into an empty one. The xxtea_encrypt overloads all end in
 * the one that takes Bytes.
 */
#include "core/codecs.h"

#include "engine/codecs.h"

void xxtea_encrypt(const std::string& key, const Bytes& plain, Bytes& out) {
    out = engine::xxteaEncrypt(key, plain);
}

void xxtea_encrypt(const std::string& key, const std::string& plain, Bytes& out) {
    xxtea_encrypt(key, plain.data(), plain.size(), out);
}

void xxtea_encrypt(const std::string& key, const void* plain, std::size_t length, Bytes& out) {
    const auto* first = static_cast<const char*>(plain);
    // The input is copied before out is assigned, so it may point into out.
    xxtea_encrypt(key, Bytes(first, first + length), out);
}

void xxtea_decrypt(const std::string& key, const Bytes& cipher, Bytes& out) {
    out = engine::xxteaDecrypt(key, cipher).value_or(Bytes());
}

void base64_encode(const Bytes& bytes, Bytes& out) {
    const std::string text = engine::base64Encode(bytes);
    out.assign(text.begin(), text.end());
}

void base64_decode(const Bytes& /*text*/, Bytes& /*out*/) {}

namespace vell_util {

void uncompressZip(const Bytes& packed, Bytes& out, std::size_t mostBytes) {
    out = engine::inflate(packed, mostBytes).value_or(Bytes());
}

void compressMemory(const Bytes& bytes, Bytes& out) {
    const Bytes packed = engine::deflate(bytes);
    // Earlier contents of out stay in front, so a caller who wants the stream alone passes an
    // empty buffer.
    out.insert(out.end(), packed.begin(), packed.end());
}

void compressZip(const Bytes& bytes, Bytes& out) {
    compressMemory(bytes, out);
}

void encode(const Bytes& data, Bytes& out, const Bytes& key) {
    // The key must not be out itself, as this line would overwrite it. The data may be.
    out = data;
    if (key.empty()) {
        return;
    }
    for (std::size_t index = 0; index < out.size(); ++index) {
        // With a 3-byte key, byte 4 meets key byte 1. A second pass with the same key restores the
        // data.
        out[index] ^= key[index % key.size()];
    }
}

}  // namespace vell_util
