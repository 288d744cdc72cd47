/*
 * Converts between bytes and base64 text through one bit queue: encoding pushes 8 bits and pops 6,
 * decoding pushes 6 and pops 8.
 */
#include <cstdint>

#include "engine/codecs.h"

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kFiller = '=';
constexpr int kByteBits = 8;
constexpr int kDigitBits = 6;
constexpr std::size_t kGroupDigits = 4;

/// Takes bits in at one width and hands them out at another, oldest first.
class BitQueue {
public:
    void push(std::size_t value, int width) {
        // The value must fit its width, or it would spoil older bits. Popped bits are not cleared;
        // pop() masks them out and later shifts push them off the top.
        bits_ = (bits_ << width) | value;
        count_ += width;
    }

    std::size_t pop(int width) {
        count_ -= width;
        return (bits_ >> count_) & ((std::size_t{1} << width) - 1);
    }

    int count() const { return count_; }

private:
    std::size_t bits_ = 0;
    int count_ = 0;
};

}  // namespace

std::string base64Encode(const Bytes& bytes) {
    std::string text;
    BitQueue queue;
    for (const auto byte : bytes) {
        queue.push(static_cast<std::uint8_t>(byte), kByteBits);
        while (queue.count() >= kDigitBits) {
            text += kAlphabet[queue.pop(kDigitBits)];
        }
    }
    if (queue.count() > 0) {
        // Zeros complete the 2 or 4 bits left over. The single byte "A" (01000001) gives 010000,
        // then 01 filled up to 010000, so "QQ" and, once padded, "QQ==".
        queue.push(0, kDigitBits);
        text += kAlphabet[queue.pop(kDigitBits)];
    }
    while (text.size() % kGroupDigits != 0) {
        text += kFiller;
    }
    return text;
}

std::optional<Bytes> base64Decode(std::string_view text) {
    while (text.ends_with(kFiller)) {
        text.remove_suffix(1);
    }
    Bytes bytes;
    BitQueue queue;
    for (const char digit : text) {
        const std::size_t value = kAlphabet.find(digit);
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        queue.push(value, kDigitBits);
        if (queue.count() >= kByteBits) {
            bytes.push_back(static_cast<char>(queue.pop(kByteBits)));
        }
    }
    // Leftover bits are dropped: "QQ" carries 12 bits, of which 8 make the byte and 4 go. Empty
    // text gives empty bytes, not nothing.
    return bytes;
}

}  // namespace engine
