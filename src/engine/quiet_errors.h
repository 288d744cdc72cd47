#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

/// Mutes standard error for as long as it lives. SDL tries the system's drivers in turn, and those that find no device
/// complain at length on the player's terminal; what matters of it comes back as SDL's own error.
class QuietErrors {
public:
    QuietErrors() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietErrors() {
        dup2(terminal_, STDERR_FILENO);
        close(terminal_);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int terminal_ = dup(STDERR_FILENO);
};

}  // namespace engine
