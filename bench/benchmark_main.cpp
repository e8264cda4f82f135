// The main of sortiva_bench: Google Benchmark's own, with its flags and its output, and two additions.
// `--brief` runs every row for two iterations, and the program ends with status 1 when a row reported an
// error (State::SkipWithError), when a check of the test support failed as a row laid out its missions, or
// when a row of a brief run ran other than two iterations (a row not kept for brief runs, brief_runs.h).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "brief_runs.h"
#include "support_checks.h"

namespace sortiva::bench {
namespace {

constexpr benchmark::IterationCount briefIterations = 2;

std::vector<benchmark::internal::Benchmark*>& KeptRows() {
    static std::vector<benchmark::internal::Benchmark*> rows;
    return rows;
}

// Shows the runs through the reporter that Google Benchmark's flags choose, and notes each row that
// failed, with what it reported.
class FailureWatch : public benchmark::BenchmarkReporter {
public:
    FailureWatch(benchmark::BenchmarkReporter& shown, bool brief) : shown_(shown), brief_(brief) {}

    bool ReportContext(const Context& context) override { return shown_.ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                failures_.push_back(run.benchmark_name() + ": " + run.error_message);
            else if (brief_ && run.run_type == Run::RT_Iteration && run.iterations != briefIterations)
                failures_.push_back(run.benchmark_name() + ": ran " + std::to_string(run.iterations) +
                                    " iterations in a brief run (a row not kept for brief runs)");
        }
        shown_.ReportRuns(runs);
    }

    void Finalize() override { shown_.Finalize(); }

    const std::vector<std::string>& failures() const { return failures_; }

private:
    benchmark::BenchmarkReporter& shown_;
    bool brief_;
    std::vector<std::string> failures_;
};

// Takes `flag` out of the arguments; whether it was there.
bool TakeFlag(int& argc, char** argv, const char* flag) {
    bool found = false;
    int kept = 1;
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], flag) == 0)
            found = true;
        else
            argv[kept++] = argv[index];
    }
    argc = kept;
    return found;
}

void PrintHelp() {
    benchmark::PrintDefaultHelp();
    std::fprintf(stdout, "          [--brief]  every row for two iterations, to check that each runs\n");
}

}  // namespace

void KeepForBriefRuns(benchmark::internal::Benchmark* row) {
    KeptRows().push_back(row);
}

}  // namespace sortiva::bench

int main(int argc, char** argv) {
    using namespace sortiva::bench;
    const bool brief = BriefRun() = TakeFlag(argc, argv, "--brief");
    benchmark::Initialize(&argc, argv, PrintHelp);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (brief)
        for (benchmark::internal::Benchmark* row : KeptRows())
            row->Iterations(briefIterations);

    const std::unique_ptr<benchmark::BenchmarkReporter> shown(benchmark::CreateDefaultDisplayReporter());
    FailureWatch watch(*shown, brief);
    benchmark::RunSpecifiedBenchmarks(&watch);
    benchmark::Shutdown();

    for (const std::string& failure : watch.failures())
        std::fprintf(stderr, "failed: %s\n", failure.c_str());
    if (SupportCheckFailed()) std::fprintf(stderr, "failed: a check of the test support (printed above)\n");
    return watch.failures().empty() && !SupportCheckFailed() ? 0 : 1;
}
