#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/side.h"

namespace sortiva {

// The lines of an imported template mission: how the import and the army rules recognise its stationary
// objects, static planes and front markers, and how they rebuild them. A line is read trimmed of blanks;
// its fields are its words between runs of blanks (the object's numbered name, its class path, its army,
// then its position and the rest).

std::vector<std::string_view> LineFields(std::string_view line);

// A stationary object: the word after the line's first "_", up to its first blank, is "static" in any
// letter case ("  27_Static vehicles.artillery.Artillery$Flak18_37mm 2 ...").
bool IsStaticLine(std::string_view line);
// A static aircraft: a stationary object whose class path has "planes" in any case as its second
// "."-part ("vehicles.planes.Plane$BF_109G6").
bool IsStaticPlane(std::string_view line);
// The aircraft class of a static aircraft: its class path after the first "$".
std::string StaticPlaneClass(std::string_view line);
// A front marker: the trimmed line begins with "frontmarker" in any letter case.
bool IsFrontMarker(std::string_view line);
// The header of the buildings section, "[buildings]" in any letter case, untrimmed.
bool IsBuildingsHeader(std::string_view line);

// The side an army field names: "1" the Allied, "2" the Axis; none for any other text.
std::optional<Army> TemplateArmy(std::string_view field);

// A static aircraft with the markings code of its country: two blanks, its first seven fields joined by
// single blanks, a blank and the code; fields after the seventh are dropped. A line of fewer than seven
// fields does not parse and is given back as it stands.
std::string WithMarkingsCode(std::string_view line, std::string_view markingsCode);

// The line of a stationary object with its number moved on by `shift`: two blanks, the number before
// the first "_" of the trimmed line plus the shift, and the rest of the trimmed line from that "_"
// ("27_Static ..." becomes "  527_Static ..."). Nothing when the text before the "_" is no whole number.
std::optional<std::string> ShiftedObjectNumber(std::string_view line, int shift);

}  // namespace sortiva
