// The imported template mission's static planes and front markers take the countries of the armies.
#include "generator/templates/template_armies.h"

#include <optional>
#include <string_view>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/templates/template_lines.h"
#include "shell/countries.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

// A stationary object other than a plane, rebuilt from its name, class and army with the rest of the line
// as it stands; nothing when it has fewer than three fields.
std::optional<std::string> RebuiltStatic(std::string_view line) {
    const std::vector<std::string_view> fields = LineFields(line);
    if (fields.size() < 3) return std::nullopt;
    std::string rebuilt = "  ";
    rebuilt.append(fields[0]).append(" ").append(fields[1]).append(" ").append(fields[2]);
    const std::size_t afterArmy = fields[2].data() + fields[2].size() - line.data();
    const std::size_t rest = line.find_first_not_of(' ', afterArmy);
    if (rest != std::string_view::npos) rebuilt.append(" ").append(TrimBlanks(line.substr(rest)));
    return rebuilt;
}

// A front marker keeps its name, position and army.
std::optional<std::string> RebuiltFrontMarker(std::string_view line) {
    const std::vector<std::string_view> fields = LineFields(line);
    if (fields.size() < 4) return std::nullopt;
    std::string rebuilt = " ";
    for (std::size_t field = 0; field < 4; ++field)
        rebuilt.append(" ").append(fields[field]);
    return rebuilt;
}

std::optional<std::string> Rewritten(std::string_view line, const TemplateMarkings& codes) {
    if (IsStaticPlane(line)) {
        const std::vector<std::string_view> fields = LineFields(line);
        const std::optional<Army> army = fields.size() >= 3 ? TemplateArmy(fields[2]) : std::nullopt;
        if (!army) return std::nullopt;
        return WithMarkingsCode(line, *army == Army::Allied ? codes.allied : codes.axis);
    }
    if (IsStaticLine(line)) return RebuiltStatic(line);
    if (IsFrontMarker(line)) return RebuiltFrontMarker(line);
    return std::nullopt;
}

}  // namespace

std::string TemplateMarkingsCode(const fmQuickMis& window, Army side) {
    const bool playersSide = (side == Army::Allied) == PlayerIsAllied();
    return CountryToMarkingsCode(playersSide ? window.cboPlyrArmy.text() : window.cboAIArmy.text());
}

void RewriteTemplateArmies(std::vector<std::string>& lines, bool hasFrontMarkers, const TemplateMarkings& codes) {
    for (std::string& line : lines) {
        if (IsBuildingsHeader(line) && !hasFrontMarkers) return;
        if (std::optional<std::string> rewritten = Rewritten(line, codes)) line = std::move(*rewritten);
    }
}

void SetTemplateArmies(fmQuickMis& window) {
    QuickMisSV& sv = quickMisSV();
    RewriteTemplateArmies(sv.TemplateLines, sv.TemplateHasFrontMarkers,
                          {TemplateMarkingsCode(window, Army::Allied), TemplateMarkingsCode(window, Army::Axis)});
}

}  // namespace sortiva
