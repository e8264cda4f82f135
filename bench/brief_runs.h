#pragma once

// The rows of sortiva_bench, kept as they are registered so that its main (benchmark_main.cpp) can run
// each of them briefly: `sortiva_bench --brief` runs every row for two iterations, which shows that a row
// runs at all, and runs more than once, without timing it.

#include <benchmark/benchmark.h>

namespace sortiva::bench {

// Keeps `row` among the rows that a brief run sets to two iterations. Every row is kept: in a brief run,
// a row that runs other than two iterations fails the run. For a registration made with BENCHMARK:
// `BENCHMARK(...)->Apply(bench::KeepForBriefRuns)`.
void KeepForBriefRuns(benchmark::internal::Benchmark* row);

// Whether this run is a brief one: sortiva_bench's main sets it before any row runs.
inline bool& BriefRun() {
    static bool brief = false;
    return brief;
}

}  // namespace sortiva::bench
