#pragma once

// The measure of a process's first run of something: the time it took on the system's monotonic clock and
// the page faults it met, printed one figure a line ("<what>-ns 123456", "page-faults 12") for
// bench/first_mission/interleaved.py.

#include <time.h>

#include <cstdio>

#include "bench_places.h"

namespace sortiva::bench {

class FirstRun {
public:
    FirstRun() : faults_(PageFaults()), start_(Now()) {}

    // Prints the time and the page faults since this was made, under the name `what`.
    void report(const char* what) const {
        const long long nanoseconds = Now() - start_;
        const long faults = PageFaults() - faults_;
        std::printf("%s-ns %lld\npage-faults %ld\n", what, nanoseconds, faults);
    }

private:
    static long long Now() {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
    }

    long faults_;
    long long start_;
};

}  // namespace sortiva::bench
