// Reading a template mission: its map lines, the part from its stationary objects to its end with the
// objects renumbered, and its static aircraft by side.
#include "generator/templates/template_import.h"

#include <algorithm>

#include "generator/templates/template_lines.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

// The kept objects stand after the generated ones, whose numbers stay below this.
constexpr int TemplateNumberShift = 500;

bool IsMapLine(const std::string& trimmed) {
    return SameTextIgnoringCase(std::string_view(trimmed).substr(0, 3), "MAP");
}

void AddOnce(std::vector<std::string>& classes, std::string aircraft) {
    if (std::find(classes.begin(), classes.end(), aircraft) == classes.end()) classes.push_back(std::move(aircraft));
}

}  // namespace

std::optional<TemplateReading> ReadTemplate(const std::vector<std::string>& fileLines, const TemplateMarkings& codes) {
    TemplateReading reading;
    reading.lines.emplace_back();
    bool inStationary = false;
    bool inBuildings = false;
    for (std::string line : fileLines) {
        const std::string trimmed = TrimBlanks(line);
        if (IsMapLine(trimmed)) reading.mapLines.push_back(trimmed);
        if (UpperCase(line) == "[NSTATIONARY]") inStationary = true;
        if (IsBuildingsHeader(line)) inBuildings = true;
        if (IsFrontMarker(line)) reading.hasFrontMarkers = true;

        std::optional<Army> planeArmy;
        if (IsStaticPlane(line)) {
            const std::vector<std::string_view> fields = LineFields(line);
            if (fields.size() >= 3) planeArmy = TemplateArmy(fields[2]);
        }
        if (planeArmy)
            AddOnce(*planeArmy == Army::Allied ? reading.alliedPlanes : reading.axisPlanes, StaticPlaneClass(line));
        if (inStationary) {
            if (!inBuildings && line.find('_') != std::string::npos) {
                std::optional<std::string> renumbered = ShiftedObjectNumber(line, TemplateNumberShift);
                if (!renumbered) return std::nullopt;
                line = std::move(*renumbered);
            }
            if (planeArmy) line = WithMarkingsCode(line, *planeArmy == Army::Allied ? codes.allied : codes.axis);
            reading.lines.push_back(std::move(line));
        }
    }
    reading.lines.emplace_back();
    return reading;
}

}  // namespace sortiva
