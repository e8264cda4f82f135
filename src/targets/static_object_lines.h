#pragma once

#include <string>
#include <string_view>

#include "data/airbase_lines.h"
#include "targets/army_side.h"

namespace ui {
class ItemList;
}

namespace sortiva {

// A Static Object Line is one object of the stationary-objects section: two blanks, the object's id
// followed by "_Static", its class path, the army digit, x, y, the heading and "0.0", separated by single
// blanks; plane lines end with the country code of their nation after a blank (possibly an empty code),
// and a few lines carry further fields after "0.0".

// The class paths: a kind's prefix, followed by the simulator's class code where the kind has several.
inline constexpr std::string_view PlaneClassPath = "vehicles.planes.Plane$";
inline constexpr std::string_view TruckClassPath = "vehicles.stationary.Stationary$";
inline constexpr std::string_view FlakTargetClassPath = "vehicles.stationary.Stationary$Flak30_20mm";
inline constexpr std::string_view GunClassPath = "vehicles.artillery.Artillery$";
inline constexpr std::string_view SirenClassPath = "vehicles.stationary.Siren$SirenCity";
inline constexpr std::string_view SearchLightClassPath = "vehicles.lights.Searchlight$SL_ManualBlue";
inline constexpr std::string_view ShipClassPath = "ships.Ship$Tramp";

// The gun classes of each side.
inline constexpr std::string_view AxisLightGun = "Flak30_20mm";
inline constexpr std::string_view AxisHeavyGun = "Flak18_88mm";
inline constexpr std::string_view AlliedLightGun = "Zenit25mm_1940";
inline constexpr std::string_view AlliedHeavyGun = "Zenit85mm_1939";

// Appends the line of an object placed at a computed point, facing 360.00: "  <id>_Static <class path>
// <army> <x> <y> 360.00 0.0", x and y in their shortest decimal form.
void AppendPlacedObjectLine(ui::ItemList& store, int id, std::string_view classPath, Army army, double x, double y);

}  // namespace sortiva
