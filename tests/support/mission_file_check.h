#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sortiva::testing {

// The loadouts that a mission may name for an aircraft class code.
using LoadoutsOfClass = std::function<std::vector<std::string>(std::string_view classCode)>;

// What the simulator needs of a mission file's layout, checked on its lines (without line ends):
// - every line belongs to a section, and every section header is "[name]" with a name of its own;
// - no empty line inside a section;
// - every line of a waypoint section ("[id_Way]") has a kind (NORMFLY, TAKEOFF, LANDING or GATTACK), two
//   coordinates, an altitude and a speed, each a number, and after them nothing, the carried group
//   "g0120", or a target and "0"; a target that is no chief and no static object is a group of the list;
// - every group of the [Wing] list has its section and its waypoint section, and every waypoint section
//   and every section with an aircraft class belongs to a group of the list;
// - every group names its aircraft class and a loadout among that class's loadouts;
// - every static object of [NStationary] has its id ("n_Static"), class path, army digit (1 or 2), x, y
//   and heading; no two objects share an id, but the attack points' defences (ids 0 to 8), which each
//   side places once;
// - every camera of [StaticCamera] is two blanks, x, y and height, whole numbers;
// - the chiefs and their roads as `MissionRoadFaults` (`mission_road_check.h`) checks them.
// The faults found, each with the line or section it concerns; none for a sound mission.
std::vector<std::string> MissionFileFaults(const std::vector<std::string>& lines,
                                           const LoadoutsOfClass& loadoutsOf);

}  // namespace sortiva::testing
