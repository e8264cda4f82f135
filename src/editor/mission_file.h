#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/text_lines.h"
#include "editor/editor_store.h"

namespace sortiva {

// The editor's lines written as a mission file of the simulator.

// Which lines a written file keeps.
enum class MissionCopy {
    // Every line.
    Whole,
    // Every line but line 6 and the lines that begin with "  player ": a co-op mission.
    Coop,
};

// What became of a write of the editor's lines.
struct MissionWrite {
    bool written = false;
    // The first line, as written, with a character that the file's Windows-1252 has no byte for: the write
    // was refused for it and the file keeps its content.
    std::optional<std::string> lineNotHeld;
};

// Replaces a file safely with the given lines (the file keeps its old contents whole when this fails): each
// kept line in the encoding (Windows-1252 unless the open file holds UTF-8, the byte-order mark first where
// it had one), followed by a carriage return and a line feed, an aircraft class line with the simulator's
// class in place of its display name (DisplayToClassName). A line that the encoding cannot hold is never
// written otherwise: the write is refused.
[[nodiscard]] MissionWrite WriteMissionLines(const std::string& path, const core::TextLines& misLines,
                                             MissionCopy copy = MissionCopy::Whole, core::TextEncoding encoding = {});

// Writes the open mission over its own file. The first flyable flight becomes the current one first,
// whatever comes of the writing.
[[nodiscard]] MissionWrite WriteMisFile(EditorStore& store);

}  // namespace sortiva
