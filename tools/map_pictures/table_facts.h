#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/maps.h"

namespace map_pictures {

// A point of the simulator's map in metres, y northwards.
struct Metres {
    double x = 0, y = 0;
};

// A point of a map picture in twips, y downwards, as the route map and its water test address it.
struct Twips {
    double x = 0, y = 0;
};

// The point a line of the program's tables names: the x and y of a waypoint line ("  TAKEOFF x y 0 0",
// "  NORMFLY x y 500.00 300.00"), of a road's or a camera's point line ("  x y z ...") and of a static
// object ("  70_Static ships.Ship$Tramp 2 x y 680.00 0.0"). None for any other line (a road's header).
std::optional<Metres> PointOfLine(std::string_view line);

// What the program's tables hold of the maps of one row of the map picture table, each gathered from
// the same tables the program writes its missions from. The functions that run the airbase tables need
// the program object (they read the nations' names).

// The take-off and landing points of the maps' airbases in the take-off and landing table.
std::vector<Metres> AirbasePoints(const sortiva::MapGroup& maps);

// The take-off and landing points of the airbase traffic circuits of the maps.
std::vector<Metres> TrafficCircuitPoints(const sortiva::MapGroup& maps);

// Where the airbase icons of the route map stand: the centre of each icon, in twips of the map picture.
std::vector<Twips> AirbaseIconCentres(const sortiva::MapGroup& maps);

// The objects of every airbase population of the maps, for every nation and owner with every option,
// and the static cameras beside the airbases.
std::vector<Metres> AirbaseStatics(const sortiva::MapGroup& maps);

// The roads of the maps in driving order: the target columns' and trains' roads of both series and the
// roads of the airbase vehicle columns of both sides.
std::vector<std::vector<Metres>> Roads(const sortiva::MapGroup& maps);

// What lies on water: the anchored ships of the maps, for every owner, and the seaplanes' water points.
std::vector<Metres> WaterPoints(const sortiva::MapGroup& maps);

// The legs of the maps' default fleet tracks, from one point to the next.
std::vector<std::pair<Twips, Twips>> FleetLegs(const sortiva::MapGroup& maps);

// Whether a group names one of the maps of another (the same string-table entry or the same fixed name).
bool NamesAnyOf(const sortiva::MapGroup& group, const sortiva::MapGroup& maps);

}  // namespace map_pictures
