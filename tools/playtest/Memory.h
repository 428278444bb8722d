#pragma once

#include <sys/resource.h>

namespace playtest {

/// The most that this process has had resident.
inline long PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace playtest
