#include "editor/mission_file.h"

#include <algorithm>

#include "core/cp1252.h"
#include "core/text_file.h"
#include "shell/aircraft_names.h"

namespace sortiva {
namespace {

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void AppendLine(std::string& bytes, std::string_view line, core::TextEncoding encoding) {
    if (IsAscii(line))
        bytes += line;
    else
        core::appendEncoded(bytes, line, encoding);
    bytes += "\r\n";
}

bool Kept(MissionCopy copy, std::size_t index, const std::string& line) {
    return copy == MissionCopy::Whole || (index != 5 && !line.starts_with("  player "));
}

}  // namespace

std::string MissionFileBytes(const std::vector<std::string>& misLines, MissionCopy copy,
                             core::TextEncoding encoding) {
    std::size_t size = 3;
    for (const std::string& line : misLines)
        size += line.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    if (encoding.mark) bytes += "\xEF\xBB\xBF";
    for (std::size_t index = 0; index < misLines.size(); ++index) {
        const std::string& line = misLines[index];
        if (!Kept(copy, index, line)) continue;
        if (IsClassLine(line))
            AppendLine(bytes, "  Class air." + DisplayToClassName(ClassOfLine(line)), encoding);
        else
            AppendLine(bytes, line, encoding);
    }
    return bytes;
}

bool WriteMissionLines(const std::string& path, const std::vector<std::string>& misLines, MissionCopy copy,
                       core::TextEncoding encoding) {
    return core::writeBytes(path, MissionFileBytes(misLines, copy, encoding));
}

bool WriteMisFile(EditorStore& store) {
    if (!store.flights.flyableGroups.empty()) store.flights.currentFlyable = 0;
    return WriteMissionLines(store.misPath, store.misLines, MissionCopy::Whole, store.misEncoding);
}

}  // namespace sortiva
