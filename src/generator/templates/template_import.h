#pragma once

#include <optional>
#include <string>
#include <vector>

#include "generator/templates/template_armies.h"

namespace sortiva {

// A template mission as the import reads it: the part that is kept, the map it names and the classes of
// its static aircraft.
struct TemplateReading {
    // The map lines ("MAP" in any case at the start of the trimmed line), trimmed, in file order.
    std::vector<std::string> mapLines;
    // The kept part, in the form of quickMisSV().TemplateLines: a blank entry, the stationary-objects
    // header (in the template's own case) and every line after it, a blank entry. Before the buildings
    // header, object numbers are moved on by 500; static aircraft of army "1" and "2" carry the markings
    // code of their side.
    std::vector<std::string> lines;
    // Some line, trimmed, begins with "frontmarker" in any case.
    bool hasFrontMarkers = false;
    // The distinct aircraft classes of the static aircraft of army "1" and of army "2", in order of first
    // appearance.
    std::vector<std::string> alliedPlanes;
    std::vector<std::string> axisPlanes;
};

// Reads a template mission's lines; nothing when an object line before the buildings header has no whole
// number before its first "_".
std::optional<TemplateReading> ReadTemplate(const std::vector<std::string>& fileLines, const TemplateMarkings& codes);

}  // namespace sortiva
