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
    lines.ends.push_back(lines.bytes.size());
    lines.bytes += "\r\n";
}

CrlfLines MakeCrlfLines(std::string_view header, std::string_view lines) {
    CrlfLines laid;
    laid.bytes.reserve(header.size() + lines.size() + lines.size() / 8 + 4);
    AddCrlfLine(laid, {header});
    for (std::string_view rest = lines; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        AddCrlfLine(laid, {rest.substr(0, end)});
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return laid;
}

}  // namespace ui
