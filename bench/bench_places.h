#pragma once

// Where a benchmark's files lie: in memory (/dev/shm) or on the disk (below the folder the benchmark runs
// in); the process's page faults; and the statistics every benchmark reports beside the runner's mean and
// median.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brief_runs.h"

namespace sortiva::bench {

enum class Place { Disk, Memory };

inline const char* NameOf(Place place) {
    return place == Place::Memory ? "memory" : "disk";
}

// The place by its name; nothing for another name.
inline std::optional<Place> PlaceNamed(std::string_view name) {
    for (const Place place : {Place::Memory, Place::Disk})
        if (name == NameOf(place)) return place;
    return std::nullopt;
}

// The folder below which a benchmark's files lie. A brief run, which times nothing, keeps the memory rows'
// files on the disk too: a machine's /dev/shm may be too small for the largest missions.
inline std::filesystem::path RootOf(Place place) {
    return place == Place::Memory && !BriefRun() ? std::filesystem::path("/dev/shm") : std::filesystem::current_path();
}

// The test support's temporary folders (the sample simulator and its mission folder) lie below `place`
// while this lives.
class TemporaryRoot {
public:
    explicit TemporaryRoot(Place place) {
        if (const char* previous = std::getenv("TMPDIR")) previous_ = previous;
        ::setenv("TMPDIR", RootOf(place).c_str(), 1);
    }
    ~TemporaryRoot() {
        if (previous_)
            ::setenv("TMPDIR", previous_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    TemporaryRoot(const TemporaryRoot&) = delete;
    TemporaryRoot& operator=(const TemporaryRoot&) = delete;

private:
    std::optional<std::string> previous_;
};

// The process's page faults so far: each page of memory new to it costs one.
inline long PageFaults() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// A case in the unit given, with the extremes of its repetitions, kept for brief runs.
inline benchmark::internal::Benchmark* Measured(benchmark::internal::Benchmark* benchmark,
                                                benchmark::TimeUnit unit = benchmark::kMicrosecond) {
    const auto least = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
    const auto most = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
    KeepForBriefRuns(benchmark);
    return benchmark->Unit(unit)->ComputeStatistics("min", least)->ComputeStatistics("max", most);
}

}  // namespace sortiva::bench
