#pragma once

#include <string>
#include <vector>

#include "generator/side.h"

namespace sortiva {

// The reassignment of an imported template's static aircraft, on its lines (quickMisSV().TemplateLines).
// A static aircraft's class is matched whole (the text after the "$" of its class path), so that
// "BF_109G6" never touches "BF_109G6Late"; lines from the buildings header on are not looked at.

// Every static aircraft of class `allied` becomes `axis` and every one of class `axis` becomes `allied`,
// whatever its army.
void SwapTemplatePlanes(std::vector<std::string>& lines, const std::string& allied, const std::string& axis);

// Every static aircraft of `side` and class `from` becomes `to`; those of the other side stay.
void ReplaceTemplatePlanes(std::vector<std::string>& lines, Army side, const std::string& from, const std::string& to);

// A static aircraft with another class: two blanks, its first field, "vehicles.planes.Plane$" and the
// class, then its fields 3 to 8 (army, position, heading, seventh field, markings code; a missing field
// is an empty part), joined by single blanks.
std::string WithPlaneClass(const std::string& line, const std::string& aircraft);

// The classes of the static aircraft of army `side`, each once, in the order they first appear.
std::vector<std::string> TemplatePlaneClasses(const std::vector<std::string>& lines, Army side);

}  // namespace sortiva
