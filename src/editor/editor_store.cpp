#include "editor/editor_store.h"

#include "shell/text_routines.h"

namespace sortiva {

bool IsCoopMis(std::span<const std::string> misLines) {
    return misLines.size() < 6 || !misLines[5].starts_with("  player");
}

int GetPlayerNum(std::span<const std::string> misLines) {
    if (misLines.size() < 8 || !misLines[7].starts_with("  playerNum")) return 0;
    const char last = misLines[7].back();
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

bool IsClassLine(const std::string& line) {
    return line.starts_with("  Class air");
}

std::string ClassOfLine(const std::string& line) {
    const auto dot = line.find('.');
    return dot == std::string::npos ? std::string() : TrimBlanks(std::string_view(line).substr(dot + 1));
}

}  // namespace sortiva
