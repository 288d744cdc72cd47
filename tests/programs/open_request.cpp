// Names the function that each request body on standard input calls, one body a line, as the game server reads it
// with the game's own key. A body that is no request gets an empty line.

#include <iostream>
#include <string>
#include <string_view>

#include "core/settings.h"
#include "server/envelope.h"

namespace {

/// The function is the form's last pair, after everything that a caller fills in.
std::string_view functionOf(std::string_view form) {
    constexpr std::string_view kMark = "&function=";
    const std::size_t at = form.rfind(kMark);
    return at == form.npos ? std::string_view() : form.substr(at + kMark.size());
}

}  // namespace

int main(int argc, char**) {
    if (argc != 1) {
        std::cerr << "Usage: tessel-open-request < BODIES > FUNCTIONS\n";
        return 2;
    }
    for (std::string body; std::getline(std::cin, body);) {
        const auto form = server::openRequest(body, settings().requestKey);
        std::cout << (form ? functionOf(*form) : std::string_view()) << std::endl;
    }
    return 0;
}
