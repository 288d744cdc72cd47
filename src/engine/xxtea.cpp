/*
 * Enciphers and deciphers bytes with XXTEA, a block cipher that treats the whole message as one
 * ring of 32-bit words. The plain bytes are packed into words, the last one padded with zeros, and
 * their length follows as a further word, which tells the deciphering side how many bytes to
 * return.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/codecs.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "words are packed by copying bytes");

using Word = std::uint32_t;
using Words = std::vector<Word>;
using Key = std::array<Word, 4>;

constexpr Word kDelta = 0x9E3779B9;

std::size_t wordsFor(std::size_t byteCount) {
    return (byteCount + sizeof(Word) - 1) / sizeof(Word);
}

// A key shorter than 16 bytes is padded with zeros; bytes past the sixteenth are not used.
Key packKey(std::string_view text) {
    Key key{};
    text.copy(reinterpret_cast<char*>(key.data()), sizeof key);
    return key;
}

Words pack(const Bytes& bytes) {
    Words words(wordsFor(bytes.size()));
    std::ranges::copy(bytes, reinterpret_cast<char*>(words.data()));
    return words;
}

Bytes unpack(const Words& words, std::size_t byteCount) {
    const auto* first = reinterpret_cast<const char*>(words.data());
    return Bytes(first, first + byteCount);
}

// Short messages get more cycles: 2 words give 6 + 26 = 32, while 53 or more give 6. The words
// must not be empty.
Word cycleCount(const Words& words) {
    return static_cast<Word>(6 + 52 / words.size());
}

/// What one cycle adds to the word at the index, made from its two neighbours on the ring.
Word mix(const Words& words, std::size_t index, Word sum, const Key& key) {
    const Word before = index == 0 ? words.back() : words[index - 1];
    const Word after = index + 1 == words.size() ? words.front() : words[index + 1];
    const Word shifted = ((before >> 5) ^ (after << 2)) + ((after >> 3) ^ (before << 4));
    const Word keyed = (sum ^ after) + (key[(index ^ (sum >> 2)) & 3] ^ before);
    return shifted ^ keyed;
}

void encipher(Words& words, const Key& key) {
    for (Word cycle = 1; cycle <= cycleCount(words); ++cycle) {
        for (std::size_t index = 0; index < words.size(); ++index) {
            words[index] += mix(words, index, cycle * kDelta, key);
        }
    }
}

// Undoes encipher() strictly backwards, last cycle and last word first, so that mix() sees the
// same neighbours as it did then and yields the same value to subtract.
void decipher(Words& words, const Key& key) {
    for (Word cycle = cycleCount(words); cycle >= 1; --cycle) {
        for (std::size_t index = words.size(); index-- > 0;) {
            words[index] -= mix(words, index, cycle * kDelta, key);
        }
    }
}

}  // namespace

Bytes xxteaEncrypt(std::string_view key, const Bytes& plain) {
    Words words = pack(plain);
    words.push_back(static_cast<Word>(plain.size()));
    // Empty input leaves the length word alone, without a neighbour to mix with, and it is not
    // enciphered.
    if (words.size() > 1) {
        encipher(words, packKey(key));
    }
    return unpack(words, words.size() * sizeof(Word));
}

std::optional<Bytes> xxteaDecrypt(std::string_view key, const Bytes& cipher) {
    Words words = pack(cipher);
    if (words.size() < 2) {
        return std::nullopt;
    }
    decipher(words, packKey(key));
    const std::size_t length = words.back();
    // The length must fit the words before it: with three words in all, only 5 to 8 pass. This
    // also keeps unpack() within the words.
    if (wordsFor(length) != words.size() - 1) {
        return std::nullopt;
    }
    return unpack(words, length);
}

}  // namespace engine
