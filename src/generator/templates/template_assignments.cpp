/*
 * Retypes the static aircraft of an imported template and lists their classes by army.
 * SwapTemplatePlanes and ReplaceTemplatePlanes each hand RetypePlanes a rule that reads one line
 * and names its new class or none. RetypePlanes walks the lines up to the first buildings header
 * and rebuilds each line its rule names through WithPlaneClass. TemplatePlaneClasses reads every
 * line instead, the buildings part included.
 */
#include "generator/templates/template_assignments.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "generator/templates/template_lines.h"

namespace sortiva {
namespace {

// The army of a static aircraft comes from its third field; a shorter line, or any army other than
// "1" and "2", gives nothing.
std::optional<Army> PlaneArmy(const std::string& line) {
    const std::vector<std::string_view> fields = LineFields(line);
    return fields.size() >= 3 ? TemplateArmy(fields[2]) : std::nullopt;
}

// Runs `change` on every static aircraft before the buildings header; it gives the new class, or none.
void RetypePlanes(std::vector<std::string>& lines,
                  const std::function<std::optional<std::string>(const std::string& line)>& change) {
    for (std::string& line : lines) {
        if (IsBuildingsHeader(line)) return;
        if (!IsStaticPlane(line)) continue;
        if (const std::optional<std::string> aircraft = change(line)) line = WithPlaneClass(line, *aircraft);
    }
}

}  // namespace

std::string WithPlaneClass(const std::string& line, const std::string& aircraft) {
    const std::vector<std::string_view> fields = LineFields(line);
    const auto field = [&](std::size_t number) {
        // Fields are counted from 1 here, and a number past the last field gives an empty part.
        return number <= fields.size() ? std::string(fields[number - 1]) : std::string();
    };
    std::string rebuilt = "  " + field(1) + " vehicles.planes.Plane$" + aircraft;
    for (std::size_t number = 3; number <= 8; ++number)
        rebuilt += " " + field(number);
    return rebuilt;
}

void SwapTemplatePlanes(std::vector<std::string>& lines, const std::string& allied, const std::string& axis) {
    RetypePlanes(lines, [&](const std::string& line) -> std::optional<std::string> {
        const std::string aircraft = StaticPlaneClass(line);
        // Each line is judged by its own class before it changes, so one pass exchanges both: with
        // allied "P_51D" and axis "BF_109G6", a BF_109G6 becomes P_51D and a P_51D becomes
        // BF_109G6.
        if (aircraft == axis) return allied;
        if (aircraft == allied) return axis;
        return std::nullopt;
    });
}

void ReplaceTemplatePlanes(std::vector<std::string>& lines, Army side, const std::string& from, const std::string& to) {
    RetypePlanes(lines, [&](const std::string& line) -> std::optional<std::string> {
        // A plane of an army other than "1" or "2" has no army, so it never matches `side`.
        if (StaticPlaneClass(line) == from && PlaneArmy(line) == side) return to;
        return std::nullopt;
    });
}

std::vector<std::string> TemplatePlaneClasses(const std::vector<std::string>& lines, Army side) {
    std::vector<std::string> classes;
    for (const std::string& line : lines) {
        if (!IsStaticPlane(line) || PlaneArmy(line) != side) continue;
        std::string aircraft = StaticPlaneClass(line);
        if (std::find(classes.begin(), classes.end(), aircraft) == classes.end()) classes.push_back(std::move(aircraft));
    }
    return classes;
}

}  // namespace sortiva
