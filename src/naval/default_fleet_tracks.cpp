// The default fleet tracks of the maps with fleets at sea from the start.
#include "naval/default_fleet_tracks.h"

namespace sortiva {
namespace {

constexpr DefaultFleetTracks defaultFleetTracks[] = {
    // map, player's start and end, AI's start and end
    {223, {{{8970, 7440}, {4455, 7440}}}, {{{4455, 840}, {8970, 840}}}},        // Wake Island
    {218, {{{4900, 7440}, {4900, 840}}}, {{{12000, 840}, {12000, 7440}}}},      // Palau
    {209, {{{13000, 7700}, {6500, 7700}}}, {{{6500, 2000}, {13000, 2000}}}},    // Midway
    {222, {{{9000, 840}, {3000, 840}}}, {{{3000, 7440}, {9000, 7440}}}},        // Tarawa
    {206, {{{600, 6500}, {800, 2600}}}, {{{7400, 2000}, {4300, 250}}}},         // Guadalcanal
    {212, {{{600, 6000}, {6000, 7500}}}, {{{7000, 800}, {13000, 1200}}}},       // New Guinea
    {"Okinawa", {{{10000, 7710}, {17000, 7710}}}, {{{7000, 510}, {1000, 510}}}},
    {"Kyushu", {{{5700, 7800}, {7000, 4000}}}, {{{550, 2600}, {1300, 5800}}}},
    {"The Slot 1944", {{{10000, 14000}, {4500, 11000}}}, {{{6500, 6200}, {11500, 7000}}}},
    {"Sakishima", {{{600, 6000}, {4000, 5000}}}, {{{7500, 500}, {5000, 1500}}}},
};

}  // namespace

std::span<const DefaultFleetTracks> DefaultFleetTrackTable() {
    return defaultFleetTracks;
}

const DefaultFleetTracks* DefaultFleetTracksFor(std::string_view map) {
    for (const DefaultFleetTracks& row : defaultFleetTracks)
        if (MapDisplayName(row.map) == map) return &row;
    return nullptr;
}

}  // namespace sortiva
