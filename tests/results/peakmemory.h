#pragma once

#include <sys/resource.h>

#include <cstdint>

// The most resident memory this process has held so far, in bytes. What a step added to it bounds from
// above what the step held at its peak.
inline int64_t PeakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return int64_t(usage.ru_maxrss) * 1024;
}
