#pragma once

#include <array>
#include <span>
#include <string_view>

#include "shell/maps.h"

namespace sortiva {

// A point of a fleet track on the route map's picture (twips of the map picture, y downwards).
struct TrackPoint {
    int x = 0, y = 0;
};

// The two-point tracks, start first, that the player's and the AI's fleet sail on a map when the quick
// mission is set up afresh.
struct DefaultFleetTracks {
    MapName map;
    std::array<TrackPoint, 2> player;
    std::array<TrackPoint, 2> ai;
};
std::span<const DefaultFleetTracks> DefaultFleetTrackTable();

// The tracks of the map (its display name in the interface language); null for a map without them.
const DefaultFleetTracks* DefaultFleetTracksFor(std::string_view map);

}  // namespace sortiva
