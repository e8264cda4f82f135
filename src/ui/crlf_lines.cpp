#include "ui/crlf_lines.h"

#include "core/ascii.h"

namespace ui {

CrlfLines MakeCrlfLines(std::string_view header, std::string_view lines) {
    CrlfLines laid;
    laid.bytes.reserve(header.size() + lines.size() + lines.size() / 8 + 4);
    const auto add = [&laid](std::string_view line) {
        laid.bytes += line;
        laid.ends.push_back(laid.bytes.size());
        laid.bytes += "\r\n";
    };
    add(header);
    for (std::string_view rest = lines; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        add(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    laid.plainAscii = sortiva::core::isAscii(laid.bytes);
    return laid;
}

}  // namespace ui
