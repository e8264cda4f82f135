#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sortiva::testing {

// The loadouts that a mission may name for an aircraft class code.
using LoadoutsOfClass = std::function<std::vector<std::string>(std::string_view classCode)>;

// The loadouts of a class code as the program's loadout catalogue lists them.
std::vector<std::string> CatalogueLoadouts(std::string_view classCode);

// What the simulator needs of a mission file's layout, checked on its lines (without line ends):
// - every line belongs to a section, and every section header is "[name]" with a name of its own;
// - no empty line inside a section;
// - every line of a waypoint section ("[id_Way]") has a kind (NORMFLY, TAKEOFF, LANDING or GATTACK), two
//   coordinates, an altitude and a speed, each a number, and after them nothing, the carried group
//   "g0120", or a target and "0" (a chief and the index of its unit);
// - every name a waypoint line refers to is in the mission: a chief ("n_Chief") in [Chiefs], a static
//   object ("n_Static") in [NStationary], any other name a group of the [Wing] list;
// - every group of the [Wing] list has its section and its waypoint section, and every waypoint section
//   and every section with an aircraft class belongs to a group of the list;
// - every chief of [Chiefs] is two blanks, its id ("n_Chief"), a class of its kind ("Vehicles.", "Armor.",
//   "Trains." or "Ships.") and its army digit, a fleet's ship also "0 1" and its rate of fire; it stands
//   once and, unless it is a target ship (50 to 57, 60 to 67), has its road section "[n_Chief_Road]";
//   every road section has its chief, stands after the chiefs and before the stationary objects and is laid
//   as `RoadFaults` (`mission_road_check.h`) checks it, a train's road (chiefs 24 and 34, or a "Trains."
//   chief) as a train's;
// - every group names its aircraft class and a loadout among that class's loadouts;
// - skin lines ("  skinN file") and markings lines ("  numberOnN 0 "), N a plane from 0 to 3, stand only in a
//   group's own section between its Skill and Class lines, at most one of each kind per plane;
// - every static object of [NStationary] has its id ("n_Static"), class path, army digit (1 or 2), x, y
//   and heading; no two objects share an id, but the attack points' defences (ids 0 to 8), which each
//   side places once;
// - every camera of [StaticCamera] is two blanks, x, y and height, whole numbers.
// The faults found, each with the line or section it concerns; none for a sound mission.
std::vector<std::string> MissionFileFaults(const std::vector<std::string>& lines,
                                           const LoadoutsOfClass& loadoutsOf);

}  // namespace sortiva::testing
