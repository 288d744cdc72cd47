// Prints the plain text of the save file on standard input, as the game deciphers it with its own key.

#include <iostream>
#include <iterator>
#include <string>

#include "core/codecs.h"
#include "core/settings.h"

int main(int argc, char**) {
    if (argc != 1) {
        std::cerr << "Usage: tessel-open-save < SAVE > TEXT\n";
        return 2;
    }
    const std::string cipher{std::istreambuf_iterator<char>(std::cin), {}};
    Bytes plain;
    xxtea_decrypt(settings().saveKey, toBytes(cipher), plain);
    if (plain.empty()) {
        std::cerr << "tessel-open-save: it does not decipher\n";
        return 1;
    }
    std::cout << asText(plain) << std::flush;
    return 0;
}
