#pragma once

#include <csignal>
#include <functional>

#include <sys/resource.h>

// Runs the action as if the disk were full: while it runs, no file of this process may grow beyond
// maxBytes (writes beyond fail with EFBIG instead of ending the process). Works for root too.
inline void WithFullDisk(rlim_t maxBytes, const std::function<void()> &action)
{
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = maxBytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    try {
        action();
    } catch (...) {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        throw;
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
}
