// The first Create Mission of a fresh process: the program started the way the tests start it, one of the
// benchmarks' missions laid out as a user lays it out, then Create Mission's work timed once (the assembly of
// the store and the mission file written), before anything of it has been laid out, kept or opened: the airbases'
// plane lines, the mission folder. sortiva_bench measures the later ones.
//
//     first_create_mission memory|disk MISSION [--bytes-to FILE]
//
// MISSION is a name of laid_out_missions.h (VehiclesMission, MultipleWaypointsWithFleetsMission,
// FullMissionOnMurmansk, ...). Prints "first-create-mission-ns", "page-faults", "mission-bytes" and
// "mission-folder" (the mission folder below the place's root, which first_safe_plain_write lays out for
// its reference); with --bytes-to, copies the mission written to FILE.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

#include "bench_places.h"
#include "first_mission/first_run.h"
#include "laid_out_missions.h"
#include "support_checks.h"
#include "generator/mission/mission_output.h"

namespace {

using namespace sortiva;

const bench::LaidOutCase* CaseNamed(std::string_view name) {
    for (const bench::LaidOutCase& laidOut : bench::laidOutCases)
        if (name == laidOut.name) return &laidOut;
    return nullptr;
}

int Usage() {
    std::fprintf(stderr, "first_create_mission memory|disk MISSION [--bytes-to FILE]\nMISSION:");
    for (const bench::LaidOutCase& laidOut : bench::laidOutCases)
        std::fprintf(stderr, " %s", laidOut.name);
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const std::optional<bench::Place> place = argc > 2 ? bench::PlaceNamed(argv[1]) : std::nullopt;
    const bench::LaidOutCase* laidOut = argc > 2 ? CaseNamed(argv[2]) : nullptr;
    const bool copyBytes = argc == 5 && std::strcmp(argv[3], "--bytes-to") == 0;
    if (!place || !laidOut || (argc != 3 && !copyBytes)) return Usage();

    const bench::TemporaryRoot root(*place);
    bench::MissionProgram program;
    laidOut->layOut(program);
    fmQuickMis& w = program.window();

    const bench::FirstRun run;
    w.CreateQuickMisFileList();
    const bool written = WriteQuickMisFileData(w);
    run.report("first-create-mission");

    if (!written) {
        std::fprintf(stderr, "the mission could not be written\n");
        return 1;
    }
    if (bench::SupportCheckFailed()) {
        std::fprintf(stderr, "the mission's layout failed a check of the test support\n");
        return 1;
    }
    std::printf("mission-bytes %llu\n", static_cast<unsigned long long>(fs::file_size(program.missionFile())));
    std::printf("mission-folder %s\n",
                program.missionFolder().lexically_relative(program.sim.path().parent_path()).c_str());
    if (copyBytes) fs::copy_file(program.missionFile(), argv[4], fs::copy_options::overwrite_existing);
    return 0;
}
