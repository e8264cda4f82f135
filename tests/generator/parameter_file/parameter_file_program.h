#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/text_file.h"
#include "generator/parameter_file/parameter_file_writer.h"
#include "support/mission_program.h"

namespace sortiva::testing {

// Save Sortiva File As... to `name` in the program folder, answering the dialog; the path answered.
inline std::string SaveParameterFile(TestApp& test, const std::string& name) {
    const std::string path = test.programFolder().text(name);
    test.platform().answerSaveDialog(path);
    test.app().form<fmQuickMis>().mnuSave.userClick();
    return path;
}

// Open Sortiva File... with the file at `path` chosen.
inline void OpenParameterFile(TestApp& test, const std::string& path) {
    test.platform().answerOpenDialog(path);
    test.app().form<fmQuickMis>().mnuOpen.userClick();
}

// The quick mission with the parameter-file commands driven as a user drives them.
struct ParameterFileProgram : MissionProgram {
    using MissionProgram::MissionProgram;

    std::string save(const std::string& name) { return SaveParameterFile(test, name); }
    void open(const std::string& path) { OpenParameterFile(test, path); }

    std::string writeFile(const std::string& name, const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& line : lines)
            bytes += line + "\r\n";
        return test.programFolder().write(name, bytes).string();
    }

    // The titles of the message boxes shown so far.
    std::vector<std::string> messageTitles() {
        std::vector<std::string> titles;
        for (const auto& message : test.platform().messages())
            titles.push_back(message.request.title);
        return titles;
    }
};

inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> FileLines(const std::string& path) {
    return core::splitLines(FileBytes(path));
}

}  // namespace sortiva::testing
