#pragma once

#include <string>

/// The byte length of the UTF-8 character that starts with this byte; 0 when none does.
int getLength(unsigned char leadByte);

/// The display width of a text: a one-byte character counts 1, every longer one 2. A stray byte counts nothing.
int getAsciiLength(const std::string& text);
