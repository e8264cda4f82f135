#include "editor/mission_file.h"

#include <algorithm>

#include "core/cp1252.h"
#include "core/replace_file.h"
#include "core/text_file.h"
#include "shell/aircraft_names.h"

namespace sortiva {
namespace {

bool Kept(MissionCopy copy, std::size_t index, std::string_view line) {
    return copy == MissionCopy::Whole || (index != 5 && !line.starts_with("  player "));
}

// The first line of a piece (lines each followed by CR LF) that Windows-1252 cannot hold.
std::string LineNotInCp1252(std::string_view piece) {
    for (std::size_t start = 0; start < piece.size();) {
        const std::size_t end = std::min(piece.find("\r\n", start), piece.size());
        const std::string_view line = piece.substr(start, end - start);
        if (!core::fitsCp1252(line)) return std::string(line);
        start = end + 2;
    }
    return {};
}

// Gives the file's bytes to `put` in pieces of about `pieceSize` bytes, each gathered in the one buffer: the
// lines as the editor holds them, each followed by CR LF, a piece converted whole when the file is
// Windows-1252 and the piece is more than plain ASCII (each character converts on its own, line ends
// included, so the piece converts as its lines one by one would). A piece that Windows-1252 cannot hold
// stops the write, its line kept in `lineNotHeld`.
bool PutMissionBytes(const core::TextLines& misLines, MissionCopy copy, core::TextEncoding encoding,
                     std::size_t pieceSize, const core::PieceSink& put, std::optional<std::string>& lineNotHeld) {
    if (encoding.mark && !put("\xEF\xBB\xBF")) return false;
    std::string piece;
    piece.reserve(pieceSize);
    const auto putPiece = [&] {
        const bool asItStands = encoding.utf8 || core::isAscii(piece);
        if (!asItStands && !core::fitsCp1252(piece)) {
            lineNotHeld = LineNotInCp1252(piece);
            return false;
        }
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

MissionWrite WriteMissionLines(const std::string& path, const core::TextLines& misLines, MissionCopy copy,
                               core::TextEncoding encoding) {
    // A large mission goes out a piece at a time from a buffer that stays small, never whole in memory.
    constexpr std::size_t pieceSize = 256 * 1024;
    MissionWrite write;
    write.written = core::replaceFileInPieces(path, [&](const core::PieceSink& put) {
        return PutMissionBytes(misLines, copy, encoding, pieceSize, put, write.lineNotHeld);
    });
    return write;
}

MissionWrite WriteMisFile(EditorStore& store) {
    if (!store.flights.flyableGroups.empty()) store.flights.currentFlyable = 0;
    return WriteMissionLines(store.misPath, store.misLines, MissionCopy::Whole, store.misEncoding);
}

}  // namespace sortiva
