/*
 * Computes a SHA-1 digest as 40 lowercase hex digits from texts or streams that may arrive in
 * pieces. Both forms of update feed single bytes to append, which runs transform whenever 64 have
 * gathered. A call of final pads the last block, writes out the digest and resets the object for a
 * new message.
 */
#include <bit>
#include <fstream>

#include "core/digests.h"
#include "engine/format.h"

namespace vell_util {
namespace {

using Word = std::uint32_t;

constexpr std::size_t kBlockBytes = 64;
constexpr std::size_t kLengthBytes = 8;
constexpr std::size_t kSteps = 80;

std::array<Word, kSteps> makeSchedule(const std::string& block) {
    std::array<Word, kSteps> words{};
    for (std::size_t index = 0; index < kBlockBytes; ++index) {
        // Packs bytes with the highest first. Without the cast, a byte of 0x80 or more could be
        // sign-extended and overwrite the bits already shifted in.
        words[index / 4] = (words[index / 4] << 8) | static_cast<std::uint8_t>(block[index]);
    }
    for (std::size_t step = kBlockBytes / 4; step < kSteps; ++step) {
        words[step] = std::rotl(words[step - 3] ^ words[step - 8] ^ words[step - 14] ^ words[step - 16], 1);
    }
    return words;
}

/// The step's function of three words, plus its constant.
Word mix(std::size_t step, Word b, Word c, Word d) {
    switch (step / 20) {
        case 0: return ((b & c) | (~b & d)) + 0x5A827999;
        case 1: return (b ^ c ^ d) + 0x6ED9EBA1;
        case 2: return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC;
        default: return (b ^ c ^ d) + 0xCA62C1D6;
    }
}

}  // namespace

void SHA1::update(const std::string& text) {
    for (const char byte : text) {
        append(byte);
    }
}

void SHA1::update(std::istream& stream) {
    for (char byte = 0; stream.get(byte);) {
        append(byte);
    }
}

std::string SHA1::final() {
    // Taken before the padding, since append changes both counts. A message of 3 bytes gives 24.
    const std::uint64_t bitCount = (transforms_ * kBlockBytes + buffer_.size()) * 8;
    append('\x80');
    // Zeros run up to byte 56. A message of 55 bytes just fits with its marker; one of 56 leaves
    // 57 in the buffer, so the zeros complete that block and then fill 56 bytes of another.
    while (buffer_.size() != kBlockBytes - kLengthBytes) {
        append('\0');
    }
    // The eighth length byte fills the block and so triggers the last transform; the digest is not
    // complete before this loop ends.
    for (int shift = 56; shift >= 0; shift -= 8) {
        append(static_cast<char>(bitCount >> shift));
    }

    std::string text;
    for (const Word word : digest_) {
        text += engine::format("%08x", word);
    }
    *this = SHA1();
    return text;
}

std::string SHA1::from_file(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    SHA1 hash;
    hash.update(file);
    return hash.final();
}

void SHA1::append(char byte) {
    buffer_ += byte;
    if (buffer_.size() == kBlockBytes) {
        transform();
        buffer_.clear();
        ++transforms_;
    }
}

void SHA1::transform() {
    const auto schedule = makeSchedule(buffer_);
    auto working = digest_;
    for (std::size_t step = 0; step < kSteps; ++step) {
        const auto [a, b, c, d, e] = working;
        working = {std::rotl(a, 5) + mix(step, b, c, d) + e + schedule[step], a, std::rotl(b, 30), c, d};
    }
    for (std::size_t index = 0; index < digest_.size(); ++index) {
        digest_[index] += working[index];
    }
}

}  // namespace vell_util
