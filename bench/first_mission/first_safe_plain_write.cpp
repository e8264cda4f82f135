// The reference of the first Create Mission of a fresh process: the first safe plain write of a fresh
// process, of the same bytes into a fresh folder laid out as the program's mission folder is, with the
// system's calls alone (bench/plain_io.h: the folder opened, as the program opens its mission folder at its
// first write, then the temporary file opened, written, flushed, closed and renamed over the target). No code
// of the program takes part.
//
//     first_safe_plain_write memory|disk BYTES FOLDER
//
// BYTES is a file of the bytes to write (read before the timing starts), FOLDER the mission folder below
// the place's root as first_create_mission prints it. Prints "first-safe-plain-write-ns" and "page-faults".
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench_places.h"
#include "first_mission/first_run.h"
#include "plain_io.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace sortiva;
    const std::optional<bench::Place> place = argc == 4 ? bench::PlaceNamed(argv[1]) : std::nullopt;
    const std::optional<std::string> bytes = place ? bench::PlainRead(argv[2]) : std::nullopt;
    if (!bytes) {
        std::fprintf(stderr, "first_safe_plain_write memory|disk BYTES FOLDER\n");
        return 2;
    }
    std::string pattern = (bench::RootOf(*place) / "sortiva-first-write-XXXXXX").string();
    std::vector<char> made(pattern.begin(), pattern.end());
    made.push_back('\0');
    if (!::mkdtemp(made.data())) return 1;
    const fs::path root = made.data();
    const fs::path folder = root / argv[3];
    fs::create_directories(folder);

    bool written = false;
    {
        bench::PlainTarget target(folder / "Plain.mis");
        const bench::FirstRun run;
        written = target.safeWrite(*bytes);
        run.report("first-safe-plain-write");
    }
    fs::remove_all(root);
    return written ? 0 : 1;
}
