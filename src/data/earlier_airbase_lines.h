#pragma once

#include <span>
#include <string_view>

namespace sortiva {

// The lines of the airbase tables of the earlier maps, as the tables write them: positions and headings
// are text and are never reformatted (a few carry three digits after the point, and headings are not
// brought into the range 0 to 360).

// The plane groups of a table; each group takes one class of the nation's row.
enum class PlaneGroup { A, B, C };

// A parked plane, held in two parts around its class code: the text up to "Plane$", and the text from
// the blank before the army digit to the blank after "0.0", which the country code follows.
struct StaticPlaneLine {
    PlaneGroup group;
    std::string_view head;
    std::string_view tail;
};

struct AirbaseLines {
    // In the order written.
    std::span<const StaticPlaneLine> planes;
    // The truck set of the table's truck nation (Japan on the Axis side, Russia on the Allied side) and
    // the set of every other nation, each in the order written.
    std::span<const std::string_view> nationTrucks;
    std::span<const std::string_view> otherTrucks;
    // Guns 1 to 6 of the light and of the heavy class, each pair at one place.
    std::span<const std::string_view> lightGuns;
    std::span<const std::string_view> heavyGuns;
    // Axis tables: siren 57 at this base, then siren 320 beside the Allied base of the map. Allied tables:
    // none.
    std::span<const std::string_view> sirens;
    std::span<const std::string_view> searchLights;
};

const AirbaseLines& AxisPacificBaseLines();
const AirbaseLines& AxisArdennesBaseLines();
const AirbaseLines& AxisBerlinBaseLines();
const AirbaseLines& AxisCrimeaBaseLines();
const AirbaseLines& AxisGulfOfFinlandBaseLines();
const AirbaseLines& AxisKubanBaseLines();
const AirbaseLines& AxisMoscowBaseLines();
const AirbaseLines& AxisNormandyBaseLines();
const AirbaseLines& AxisConcentricIslandsBaseLines();
const AirbaseLines& AxisOnline3BaseLines();
const AirbaseLines& AxisStalingradBaseLines();
const AirbaseLines& AxisSmolenskBaseLines();
const AirbaseLines& AxisDesertBaseLines();

const AirbaseLines& AlliedPacificBaseLines();
const AirbaseLines& AlliedArdennesBaseLines();
const AirbaseLines& AlliedBerlinBaseLines();
const AirbaseLines& AlliedCrimeaBaseLines();
const AirbaseLines& AlliedGulfOfFinlandBaseLines();
const AirbaseLines& AlliedKubanBaseLines();
const AirbaseLines& AlliedMoscowBaseLines();
const AirbaseLines& AlliedNormandyBaseLines();
const AirbaseLines& AlliedNormandyBritBaseLines();
const AirbaseLines& AlliedConcentricIslandsBaseLines();
const AirbaseLines& AlliedOnline3BaseLines();
const AirbaseLines& AlliedStalingradBaseLines();
const AirbaseLines& AlliedSmolenskBaseLines();
const AirbaseLines& AlliedDesertBaseLines();

}  // namespace sortiva
