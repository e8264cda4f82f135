#include "editor/mission_file.h"

#include "core/replace_file.h"
#include "core/text_file.h"
#include "shell/aircraft_names.h"

namespace sortiva {
namespace {

void AppendLine(std::string& bytes, std::string_view line, core::TextEncoding encoding) {
    core::appendEncoded(bytes, line, encoding);
    bytes += "\r\n";
}

bool Kept(MissionCopy copy, std::size_t index, const std::string& line) {
    return copy == MissionCopy::Whole || (index != 5 && !line.starts_with("  player "));
}

// Gives the file's bytes to `put` in pieces of about `pieceSize` bytes, each gathered in the one buffer.
bool PutMissionBytes(const std::vector<std::string>& misLines, MissionCopy copy, core::TextEncoding encoding,
                     std::size_t pieceSize, const core::PieceSink& put) {
    std::string piece;
    piece.reserve(pieceSize);
    if (encoding.mark) piece += "\xEF\xBB\xBF";
    for (std::size_t index = 0; index < misLines.size(); ++index) {
        const std::string& line = misLines[index];
        if (!Kept(copy, index, line)) continue;
        if (IsClassLine(line))
            AppendLine(piece, "  Class air." + DisplayToClassName(ClassOfLine(line)), encoding);
        else
            AppendLine(piece, line, encoding);
        if (piece.size() >= pieceSize) {
            if (!put(piece)) return false;
            piece.clear();
        }
    }
    return piece.empty() || put(piece);
}

}  // namespace

bool WriteMissionLines(const std::string& path, const std::vector<std::string>& misLines, MissionCopy copy,
                       core::TextEncoding encoding) {
    // A large mission goes out a piece at a time from a buffer that stays small, never whole in memory.
    constexpr std::size_t pieceSize = 256 * 1024;
    return core::replaceFileInPieces(path, [&](const core::PieceSink& put) {
        return PutMissionBytes(misLines, copy, encoding, pieceSize, put);
    });
}

bool WriteMisFile(EditorStore& store) {
    if (!store.flights.flyableGroups.empty()) store.flights.currentFlyable = 0;
    return WriteMissionLines(store.misPath, store.misLines, MissionCopy::Whole, store.misEncoding);
}

}  // namespace sortiva
