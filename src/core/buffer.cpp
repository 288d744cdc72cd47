/*
 * Keeps a byte block and one position that the typed reads and writes share. Each access is
 * checked by holds and then moves the position whether or not bytes were copied, so the fields
 * after a missing one keep their places. For a table, readExcel loads the file and takes the
 * count, goOffset jumps to a record through the header, and the getters read its fields in order.
 * The limit is kept for callers and bounds nothing here.
 */
#include "core/buffer.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/files.h"

namespace {

static_assert(std::endian::native == std::endian::little, "numbers are read and written by copying bytes");

constexpr std::int64_t kHeaderWordBytes = 2;
constexpr int kOddPositionAddend = 0x35;

void copyTerminated(std::string_view text, char* destination, int max) {
    // A max below 0 counts as 0, and the terminator is still written, so even then the destination
    // needs one byte.
    const std::size_t count = text.copy(destination, static_cast<std::size_t>(std::max(max, 0)));
    destination[count] = '\0';
}

}  // namespace

bool Buffer::holds(std::int64_t start, std::int64_t count) const {
    // A count of 0 is never held, so empty texts skip the copy. The 64-bit arguments keep the sum
    // from overflowing.
    return start >= 0 && count > 0 && start + count <= std::ssize(block_);
}

template <typename Number>
Number Buffer::peek(std::int64_t at) const {
    Number value = 0;
    if (holds(at, sizeof value)) {
        std::memcpy(&value, block_.data() + at, sizeof value);
    }
    return value;
}

template <typename Number>
Number Buffer::get() {
    const auto value = peek<Number>(position_);
    position_ += static_cast<int>(sizeof value);
    return value;
}

void Buffer::put(const void* bytes, int count) {
    if (holds(position_, count)) {
        std::memcpy(block_.data() + position_, bytes, static_cast<std::size_t>(count));
    }
    position_ += count;
}

void Buffer::Create(int capacity) {
    block_.assign(static_cast<std::size_t>(std::max(capacity, 0)), 0);
    position_ = 0;
    limit_ = capacity;
}

void Buffer::Destroy() {
    // Assigning a new vector gives the memory back, which clearing the old one would not. The
    // position and the counts stay as they were.
    block_ = std::vector<char>();
}

void Buffer::clear() {
    position_ = 0;
    limit_ = size_;
}

void Buffer::flip() {
    limit_ = position_;
    position_ = 0;
}

bool Buffer::readData(const std::string& path) {
    // Emptying first means that a failed load leaves no bytes of the previous file to be read.
    Destroy();
    const auto bytes = vell_util::AssetRead(path, size_);
    if (bytes) {
        block_.assign(bytes->begin(), bytes->end());
    }
    position_ = 0;
    return bytes.has_value();
}

int Buffer::readExcel(const std::string& path) {
    readData(path);
    recordCount_ = getInt16();
    return recordCount_;
}

int Buffer::goOffset(int record) {
    // The count fills bytes 0 and 1, so the offset of record 3 is at byte 6. Record 0 would read
    // the count itself as an offset.
    position_ = peek<std::int16_t>(record * kHeaderWordBytes);
    return position_;
}

bool Buffer::isNextData(int record) const {
    const int nextStart = peek<std::int16_t>(record * kHeaderWordBytes + kHeaderWordBytes);
    return holds(position_, 1) && position_ < nextStart && position_ < size_;
}

std::int8_t Buffer::getInt8() {
    return get<std::int8_t>();
}

std::int16_t Buffer::getInt16() {
    return get<std::int16_t>();
}

std::int32_t Buffer::getInt32() {
    return get<std::int32_t>();
}

std::int64_t Buffer::getInt64() {
    return get<std::int64_t>();
}

std::string Buffer::getExcelString() {
    if (!holds(position_, 1)) {
        ++position_;
        return {};
    }
    const auto first = block_.begin() + position_;
    const auto terminator = std::find(first, block_.end(), '\0');
    // Steps over the terminator too: "ab" at position 10 leaves the position at 13. If no
    // terminator follows, the text is empty and the position ends one past the block.
    position_ += static_cast<int>(terminator - first) + 1;
    return terminator == block_.end() ? std::string() : std::string(first, terminator);
}

void Buffer::getExcelString(char* destination, int max) {
    copyTerminated(getExcelString(), destination, max);
    // With max 10 the copy may fill bytes 0 to 9 and terminate at 10; zeroing bytes 8 and 9 then
    // cuts the text to 8.
    for (int index = std::max(max - 2, 0); index < max; ++index) {
        destination[index] = '\0';
    }
}

void Buffer::getString(char* destination, int max) {
    const auto length = get<std::uint16_t>();
    // A text that runs past the block reads as empty rather than cut short, yet the position still
    // moves by its full length.
    const bool isWhole = holds(position_, length);
    copyTerminated(isWhole ? std::string_view(block_.data() + position_, length) : "", destination, max);
    position_ += length;
}

void Buffer::putInt8(std::int8_t value) {
    put(&value, sizeof value);
}

void Buffer::putInt16(std::int16_t value) {
    put(&value, sizeof value);
}

void Buffer::putInt32(std::int32_t value) {
    put(&value, sizeof value);
}

void Buffer::putInt64(std::int64_t value) {
    put(&value, sizeof value);
}

void Buffer::putString(const std::string& text) {
    // The length is read back unsigned, so 40000, stored as -25536, returns as 40000.
    putInt16(static_cast<std::int16_t>(text.size()));
    put(text.data(), static_cast<int>(text.size()));
}

void Buffer::encord_xor(Buffer& target, int start, int count, std::uint8_t key) {
    const std::int64_t end = std::min<std::int64_t>(std::int64_t{start} + count, std::ssize(target.block_));
    for (int index = std::max(start, 0); index < end; ++index) {
        // The mask follows the index in the block, not the distance from start, so a range can be
        // restored in pieces. Only the low 8 bits count: key 0xF0 gives 0x25 at odd positions.
        const int mask = index % 2 == 0 ? key : key + kOddPositionAddend;
        target.block_[static_cast<std::size_t>(index)] ^= static_cast<char>(mask);
    }
}

void Buffer::decord_xor(Buffer& target, int count, std::uint8_t key) {
    encord_xor(target, 0, count, key);
}
