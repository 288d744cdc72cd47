/*
 * Computes MD5 byte by byte: input gathers in a 64-byte buffer, and each full buffer is mixed into
 * the four state words. The bit count doubles as the write position, so it must change only
 * together with the buffer. A state needs md5_init before its first byte, and again after
 * md5_finish, which leaves the padding in it.
 */
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>

#include "core/digests.h"

namespace vell_util {
namespace {

// The length and the digest bytes rely on this too.
static_assert(std::endian::native == std::endian::little, "words are packed by copying bytes");

using Word = std::uint32_t;

constexpr std::size_t kBlockBytes = 64;
constexpr std::size_t kSteps = 64;
constexpr std::size_t kStepsPerRound = 16;

struct Round {
    Word (*mix)(Word b, Word c, Word d);
    std::size_t firstWord;
    std::size_t wordStride;
    std::array<int, 4> rotations;
};

constexpr Round kRounds[] = {
    {[](Word b, Word c, Word d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](Word b, Word c, Word d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](Word b, Word c, Word d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](Word b, Word c, Word d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
};

// The integer part of 2^32 times |sin(step + 1)|, in radians; step 0 gives 0xd76aa478.
Word stepConstant(std::size_t step) {
    return static_cast<Word>(std::abs(std::sin(static_cast<double>(step + 1))) * 0x1p32);
}

void transform(Md5State& state) {
    const auto words = std::bit_cast<std::array<Word, 16>>(state.buf);
    auto working = state.abcd;
    for (std::size_t step = 0; step < kSteps; ++step) {
        const Round& round = kRounds[step / kStepsPerRound];
        // The step need not restart with each round, as 16 strides vanish in the remainder: step
        // 16 reads word (1 + 5 * 16) % 16 = 1.
        const Word word = words[(round.firstWord + round.wordStride * step) % words.size()];
        const auto [a, b, c, d] = working;
        const Word sum = a + round.mix(b, c, d) + word + stepConstant(step);
        // Only b gets a new value; the others move along one place.
        working = {d, b + std::rotl(sum, round.rotations[step % 4]), b, c};
    }
    for (std::size_t index = 0; index < working.size(); ++index) {
        state.abcd[index] += working[index];
    }
}

std::size_t bufferedBytes(const Md5State& state) {
    return state.bitCount / 8 % kBlockBytes;
}

void appendByte(Md5State& state, std::uint8_t byte) {
    state.buf[bufferedBytes(state)] = byte;
    state.bitCount += 8;
    // Zero after an append means that the byte just stored was the block's last.
    if (bufferedBytes(state) == 0) {
        transform(state);
    }
}

}  // namespace

void md5_init(Md5State& state) {
    state = {.bitCount = 0, .abcd = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476}, .buf = {}};
}

void md5_append(Md5State& state, const void* bytes, std::size_t count) {
    for (const std::uint8_t byte : std::span(static_cast<const std::uint8_t*>(bytes), count)) {
        appendByte(state, byte);
    }
}

void md5_finish(Md5State& state, std::array<std::uint8_t, 16>& digest) {
    // Taken before the padding, which appendByte counts as well.
    const std::uint64_t bitCount = state.bitCount;
    appendByte(state, 0x80);
    // Stops at byte 56, leaving room for the length. A 60-byte message has passed that point, so
    // its zeros complete this block and run on into another.
    while (bufferedBytes(state) != kBlockBytes - sizeof bitCount) {
        appendByte(state, 0);
    }
    // These eight bytes fill the block, which sets off the last transform.
    md5_append(state, &bitCount, sizeof bitCount);
    std::memcpy(digest.data(), state.abcd.data(), digest.size());
}

void md5(const char* text, char (&output)[33]) {
    Md5State state{};
    std::array<std::uint8_t, 16> digest{};
    md5_init(state);
    md5_append(state, text, std::strlen(text));
    md5_finish(state, digest);
    for (std::size_t index = 0; index < digest.size(); ++index) {
        // Each pair's zero byte is overwritten by the next pair; the last one lands in output[32].
        std::snprintf(&output[2 * index], 3, "%02x", digest[index]);
    }
}

}  // namespace vell_util
