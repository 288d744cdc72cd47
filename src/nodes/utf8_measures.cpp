/*
 * Reads character lengths off UTF-8 lead bytes and sums them into display widths.
 */
#include "nodes/utf8_measures.h"

#include <algorithm>
#include <bit>

int getLength(unsigned char leadByte) {
    constexpr int kLongestBytes = 6;
    const int leadingOnes = std::countl_one(leadByte);
    if (leadingOnes == 0) return 1;
    // 0xE4 is 11100100, so 3 bytes. A single leading one marks a continuation byte.
    return leadingOnes == 1 || leadingOnes > kLongestBytes ? 0 : leadingOnes;
}

int getAsciiLength(const std::string& text) {
    int width = 0;
    for (size_t at = 0; at < text.size();) {
        const int length = getLength(text[at]);
        width += std::min(length, 2);
        // A stray byte has length 0; stepping at least 1 keeps the loop from hanging.
        at += std::max(length, 1);
    }
    return width;
}
