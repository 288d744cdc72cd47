#include "engine/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

constexpr std::array<const char*, 3> kStandardNames{"standard input", "standard output", "standard error"};

bool isOpen(int descriptor) {
    return ::fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF;
}

/// Answers false, with errno set, when the null device cannot take the descriptor's number.
bool fillWithNullDevice(int descriptor) {
    // Open for both directions, as any of the three may be read or written; and kept across exec, as they are.
    const int opened = ::open("/dev/null", O_RDWR);
    if (opened < 0) return false;
    // The lowest free number is the descriptor's own, as long as those below it are open.
    if (opened == descriptor) return true;
    const bool moved = ::dup2(opened, descriptor) == descriptor;
    const int reason = errno;
    ::close(opened);
    errno = reason;
    return moved;
}

}  // namespace

bool fillClosedStandardDescriptors(const char* program) {
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (isOpen(descriptor) || fillWithNullDevice(descriptor)) continue;
        // Written where standard error is, which may be nowhere: there is no other place for it.
        std::fprintf(stderr, "%s: cannot open /dev/null in place of the closed %s: %s\n", program,
                     kStandardNames[descriptor], std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace engine
