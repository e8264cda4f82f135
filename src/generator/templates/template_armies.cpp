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

// The army a line takes: its own, or the other side's when the armies are exchanged ("1" and "2"; any
// other army stays).
std::string_view NewArmy(std::string_view army, bool exchange) {
    if (!exchange) return army;
    if (army == "1") return "2";
    if (army == "2") return "1";
    return army;
}

// A stationary object other than a plane, rebuilt from its name, class and army with the rest of the line
// as it stands; nothing when it has fewer than three fields.
std::optional<std::string> RebuiltStatic(std::string_view line, bool exchange) {
    const std::vector<std::string_view> fields = LineFields(line);
    if (fields.size() < 3) return std::nullopt;
    std::string rebuilt = "  ";
    rebuilt.append(fields[0]).append(" ").append(fields[1]).append(" ").append(NewArmy(fields[2], exchange));
    const std::size_t afterArmy = fields[2].data() + fields[2].size() - line.data();
    const std::size_t rest = line.find_first_not_of(' ', afterArmy);
    if (rest != std::string_view::npos) rebuilt.append(" ").append(TrimBlanks(line.substr(rest)));
    return rebuilt;
}

// A front marker keeps its name, position and army.
std::optional<std::string> RebuiltFrontMarker(std::string_view line, bool exchange) {
    const std::vector<std::string_view> fields = LineFields(line);
    if (fields.size() < 4) return std::nullopt;
    std::string rebuilt = " ";
    for (std::size_t field = 0; field < 3; ++field)
        rebuilt.append(" ").append(fields[field]);
    rebuilt.append(" ").append(NewArmy(fields[3], exchange));
    return rebuilt;
}

// A static plane of army "1" or "2" with the code of its (new) side; one of another army stays.
std::optional<std::string> RebuiltPlane(std::string_view line, const TemplateMarkings& codes, bool exchange) {
    const std::vector<std::string_view> fields = LineFields(line);
    if (fields.size() < 7) return std::nullopt;
    const std::string_view army = NewArmy(fields[2], exchange);
    const std::optional<Army> side = TemplateArmy(army);
    if (!side) return std::nullopt;
    std::string rebuilt = " ";
    for (std::size_t field = 0; field < 7; ++field)
        rebuilt.append(" ").append(field == 2 ? army : fields[field]);
    rebuilt.append(" ").append(*side == Army::Allied ? codes.allied : codes.axis);
    return rebuilt;
}

std::optional<std::string> Rewritten(std::string_view line, const TemplateMarkings& codes, bool exchange) {
    if (IsStaticPlane(line)) return RebuiltPlane(line, codes, exchange);
    if (IsStaticLine(line)) return RebuiltStatic(line, exchange);
    if (IsFrontMarker(line)) return RebuiltFrontMarker(line, exchange);
    return std::nullopt;
}

void RewriteLines(std::vector<std::string>& lines, bool hasFrontMarkers, const TemplateMarkings& codes,
                  bool exchange) {
    for (std::string& line : lines) {
        if (IsBuildingsHeader(line) && !hasFrontMarkers) return;
        if (std::optional<std::string> rewritten = Rewritten(line, codes, exchange)) line = std::move(*rewritten);
    }
}

}  // namespace

std::string TemplateMarkingsCode(const fmQuickMis& window, Army side) {
    const bool playersSide = (side == Army::Allied) == PlayerIsAllied();
    return CountryToMarkingsCode(playersSide ? window.cboPlyrArmy.text() : window.cboAIArmy.text());
}

void RewriteTemplateArmies(std::vector<std::string>& lines, bool hasFrontMarkers, const TemplateMarkings& codes) {
    RewriteLines(lines, hasFrontMarkers, codes, false);
}

void ReverseTemplateArmies(std::vector<std::string>& lines, bool hasFrontMarkers, const TemplateMarkings& codes) {
    RewriteLines(lines, hasFrontMarkers, codes, true);
}

TemplateMarkings TemplateMarkingsOf(const fmQuickMis& window) {
    return {TemplateMarkingsCode(window, Army::Allied), TemplateMarkingsCode(window, Army::Axis)};
}

void SetTemplateArmies(fmQuickMis& window) {
    QuickMisSV& sv = quickMisSV();
    RewriteTemplateArmies(sv.TemplateLines, sv.TemplateHasFrontMarkers, TemplateMarkingsOf(window));
}

}  // namespace sortiva
