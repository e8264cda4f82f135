#pragma once

// What every fuzz target of a reader of outside files shares: a program to read with (a scripted
// platform and a program folder of its own), and the writing of one input as the file the reader reads.

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "shell/app.h"
#include "support/scripted_platform.h"

namespace sortiva::fuzz {

// Ends the run with a crash that libFuzzer reports, when a property of the reader does not hold.
inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    __builtin_trap();
}

// One program for the whole run, in a fresh temporary program folder: in memory where the system has
// such a folder, since every replaced file is flushed to disk.
inline App& program() {
    static std::unique_ptr<App> app = [] {
        const bool inMemory = std::filesystem::is_directory("/dev/shm");
        std::string pattern = std::string(inMemory ? "/dev/shm" : "/tmp") + "/sortiva-fuzz-XXXXXX";
        char* folder = pattern.data();
        if (!::mkdtemp(folder)) __builtin_trap();
        return std::make_unique<App>(std::make_unique<ui::ScriptedPlatform>(), folder);
    }();
    return *app;
}

// Writes the input as a file of the program folder (`relative` uses "/").
inline void writeProgramFile(std::string_view relative, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path path = std::filesystem::path(program().programFolder()) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   std::streamsize(size));
}

inline bool holdsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace sortiva::fuzz
