#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// A block of bytes with a position, for little-endian numbers and texts. Reads outside the block give 0 or the
/// empty text, and writes outside it are dropped; the position moves all the same.
///
/// A binary table is a 16-bit record count, one 16-bit start offset for each record, then the records.
class Buffer {
public:
    /// Takes a new zeroed block to write into.
    void Create(int capacity);
    void Destroy();
    /// Rewinds, with the limit at the size.
    void clear();
    /// Rewinds, with the limit where the position was.
    void flip();

    int getOffset() const { return position_; }
    /// The bytes that the last file gave.
    int getSize() const { return size_; }
    int getLimit() const { return limit_; }
    int getReadNumber() const { return recordCount_; }
    int getReadNum() const { return recordCount_; }

    /// Loads a packaged file. Answers false, and is empty, when it cannot be read.
    bool readData(const std::string& path);
    /// Loads a binary table and answers its record count, which is 0 when it cannot be read.
    int readExcel(const std::string& path);
    /// Moves to the start of a record, counted from 1, and answers the new position.
    int goOffset(int record);
    /// Whether the position is still inside that record.
    bool isNextData(int record) const;

    std::int8_t getInt8();
    std::int16_t getInt16();
    std::int32_t getInt32();
    std::int64_t getInt64();
    /// Reads a zero-terminated text.
    std::string getExcelString();
    /// The same, cut to max - 2 bytes. The destination must hold max + 1.
    void getExcelString(char* destination, int max);
    /// Reads what putString wrote, cut to max bytes. The destination must hold max + 1.
    void getString(char* destination, int max);

    void putInt8(std::int8_t value);
    void putInt16(std::int16_t value);
    void putInt32(std::int32_t value);
    void putInt64(std::int64_t value);
    /// Writes a 16-bit length, then the bytes.
    void putString(const std::string& text);

    /// Scrambles a range of the target. Doing it again restores it.
    static void encord_xor(Buffer& target, int start, int count, std::uint8_t key);
    static void decord_xor(Buffer& target, int count, std::uint8_t key);

private:
    bool holds(std::int64_t start, std::int64_t count) const;
    template <typename Number>
    Number peek(std::int64_t at) const;
    template <typename Number>
    Number get();
    void put(const void* bytes, int count);

    std::vector<char> block_;
    int position_ = 0;
    int size_ = 0;
    int limit_ = 0;
    int recordCount_ = 0;
};
