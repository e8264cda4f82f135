/*
 * Appends one line to a CrlfLines buffer, clearing its flags once any line breaks them.
 */
#include "ui/crlf_lines.h"

#include "core/ascii.h"

namespace ui {

void AddCrlfLine(CrlfLines& lines, std::initializer_list<std::string_view> parts) {
    const std::size_t start = lines.bytes.size();
    for (std::string_view part : parts)
        lines.bytes += part;
    const std::string_view line = std::string_view(lines.bytes).substr(start);
    lines.plainAscii = lines.plainAscii && sortiva::core::isAscii(line);
    lines.lineFeedsEndLines = lines.lineFeedsEndLines && line.find('\n') == std::string_view::npos;
    // The end is taken before CR LF is added, so it excludes the terminator.
    lines.ends.push_back(lines.bytes.size());
    lines.bytes += "\r\n";
}

}  // namespace ui
