/*
 * Converts between UTF-8 and whole code points. Both directions share the table of least letters:
 * decoding rejects overlong forms with it, and encoding finds the shortest form. Codes that are no
 * letters, such as surrogates, are dropped either way.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

/// The least letter that needs so many continuation bytes.
constexpr std::array<char32_t, 4> kLeastLetter{0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned char, 4> kLeadMark{0x00, 0xC0, 0xE0, 0xF0};

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

bool isLetter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    for (size_t next = 0; next < text.size();) {
        const auto lead = static_cast<unsigned char>(text[next++]);
        // The leading ones give the sequence's length: 0 for ASCII, 1 for a stray continuation
        // byte. For C3 A9 it is 2, so the lead keeps 3, and 3 << 6 | 0x29 is E9.
        const int length = std::countl_one(lead);
        if (length == 1 || length > 4) continue;
        const int continuations = length == 0 ? 0 : length - 1;
        char32_t code = lead & (0x7F >> length);
        int read = 0;
        // A byte that does not continue the sequence is left unread, so in E2 82 41 the broken
        // start is dropped and the 41 still becomes A.
        for (; read < continuations && next < text.size() && isContinuation(text[next]); ++read) {
            code = code << 6 | (text[next++] & 0x3F);
        }
        if (read == continuations && code >= kLeastLetter[continuations] && isLetter(code)) letters += code;
    }
    return letters;
}

std::string encodeUtf8(std::u32string_view letters) {
    std::string text;
    for (const char32_t code : letters) {
        if (!isLetter(code)) continue;
        // The search ends at 0 at the latest, as the table's first entry is 0. U+20AC stops at 2
        // and becomes E2 82 AC.
        int continuations = 3;
        while (code < kLeastLetter[continuations]) --continuations;
        text += static_cast<char>(kLeadMark[continuations] | code >> (6 * continuations));
        while (continuations-- > 0) text += static_cast<char>(0x80 | (code >> (6 * continuations) & 0x3F));
    }
    return text;
}

}  // namespace engine
