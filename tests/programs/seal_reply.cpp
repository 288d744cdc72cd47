// Seals the JSON text on standard input as the game server seals a reply, for a test's own server to send.

#include <iostream>
#include <iterator>
#include <string>

#include "server/envelope.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: tessel-seal-reply REPLY_KEY < JSON > BODY\n";
        return 2;
    }
    const std::string json{std::istreambuf_iterator<char>(std::cin), {}};
    std::cout << server::sealReply(json, argv[1]) << std::flush;
    return 0;
}
