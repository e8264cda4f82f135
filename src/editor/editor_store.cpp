#include "editor/editor_store.h"

#include "shell/text_routines.h"

namespace sortiva {

bool IsCoopMis(const core::TextLines& misLines) {
    // Fewer than six lines also counts as co-op, so an empty store reads as co-op.
    return misLines.size() < 6 || !misLines[5].starts_with("  player");
}

int GetPlayerNum(const core::TextLines& misLines) {
    if (misLines.size() < 8 || !misLines[7].starts_with("  playerNum")) return 0;
    const char last = misLines[7].back();
    // Only the final character is read, so "  playerNum 3" gives 3.
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

bool IsClassLine(std::string_view line) {
    return line.starts_with(classLineStart);
}

std::vector<std::size_t> SectionAndClassLines(const core::TextLines& misLines) {
    std::vector<std::size_t> indexes;
    for (std::size_t index = 0; index < misLines.size(); ++index)
        if (misLines[index].starts_with('[') || IsClassLine(misLines[index])) indexes.push_back(index);
    return indexes;
}

std::string ClassOfLine(std::string_view line) {
    const auto dot = line.find('.');
    // For "  Class air.X " this gives "X"; everything after the first dot is kept, then trimmed.
    return dot == std::string_view::npos ? std::string() : TrimBlanks(line.substr(dot + 1));
}

}  // namespace sortiva
