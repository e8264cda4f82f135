#include "editor/mission_file.h"

#include "core/cp1252.h"
#include "core/replace_file.h"
#include "core/text_file.h"
#include "shell/aircraft_names.h"

namespace sortiva {
namespace {

bool Kept(MissionCopy copy, std::size_t index, std::string_view line) {
    return copy == MissionCopy::Whole || (index != 5 && !line.starts_with("  player "));
}

// Gives the file's bytes to `put` in pieces of about `pieceSize` bytes, each gathered in the one buffer: the
// lines as the editor holds them, each followed by CR LF, a piece converted whole when the file is
// Windows-1252 and the piece is more than plain ASCII (each character converts on its own, line ends
// included, so the piece converts as its lines one by one would).
bool PutMissionBytes(const core::TextLines& misLines, MissionCopy copy, core::TextEncoding encoding,
                     std::size_t pieceSize, const core::PieceSink& put) {
    if (encoding.mark && !put("\xEF\xBB\xBF")) return false;
    std::string piece;
    piece.reserve(pieceSize);
    const auto putPiece = [&] {
        const bool asItStands = encoding.utf8 || core::isAscii(piece);
        if (!put(asItStands ? piece : core::utf8ToCp1252(piece))) return false;
        piece.clear();
        return true;
    };
    for (std::size_t index = 0; index < misLines.size(); ++index) {
        const std::string_view line = misLines[index];
        if (!Kept(copy, index, line)) continue;
        if (IsClassLine(line))
            piece += "  Class air." + DisplayToClassName(ClassOfLine(line));
        else
            piece += line;
        piece += "\r\n";
        if (piece.size() >= pieceSize && !putPiece()) return false;
    }
    return piece.empty() || putPiece();
}

}  // namespace

bool WriteMissionLines(const std::string& path, const core::TextLines& misLines, MissionCopy copy,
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
