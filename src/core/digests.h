#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

// The namespace keeps these apart from the functions of the same names in the TLS library.
namespace vell_util {

/// SHA-1 (FIPS 180) of everything handed to update.
class SHA1 {
public:
    void update(const std::string& text);
    /// Reads the stream to its end.
    void update(std::istream& stream);
    /// Answers 40 lower-case hexadecimal digits and starts over.
    std::string final();

    /// A file that cannot be opened hashes as empty.
    static std::string from_file(const std::string& fileName);

private:
    void append(char byte);
    void transform();

    std::array<std::uint32_t, 5> digest_{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::string buffer_;
    std::uint64_t transforms_ = 0;
};

/// An MD5 (RFC 1321) digest under way.
struct Md5State {
    std::uint64_t bitCount;
    std::array<std::uint32_t, 4> abcd;
    std::array<std::uint8_t, 64> buf;
};

void md5_init(Md5State& state);
void md5_append(Md5State& state, const void* bytes, std::size_t count);
void md5_finish(Md5State& state, std::array<std::uint8_t, 16>& digest);

/// Writes the text's digest as 32 lower-case hexadecimal digits and a zero byte.
void md5(const char* text, char (&output)[33]);

}  // namespace vell_util
