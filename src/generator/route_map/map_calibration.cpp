// The calibration of the map pictures, one row per map of the map lists.
#include "generator/route_map/map_calibration.h"

namespace sortiva {
namespace {

// Names for the last column: whether a row also calibrates fleet routes.
constexpr bool fleets = true, airOnly = false;

// Some rows name their map by number and others by text; both are compared through MapDisplayName.
// Every row gives nine values, so MapXSclFact stays at its default 0 throughout. Most rows repeat
// the start factor as the point-2 factor. Slovakia is the exception: 16.377 at the start against
// 16.36 at point 2, on both axes.
constexpr MapCalibration mapCalibration[] = {
    // map, StXSclFact, FinXSclFact, StYSclFact, FinYSclFact, MapYSclFact, x offset, y offset, fleets
    {203, 10.009f, 10.009f, 10.009f, 10.009f, 8295, 0, 170, fleets},           // Berlin
    {204, 20.033f, 20.033f, 20, 20, 8295, -50, 400, fleets},                   // Crimea
    {205, 6.17f, 6.17f, 6.16f, 6.16f, 8295, 0, 0, fleets},                     // Desert
    {206, 15.385f, 15.385f, 15.3965f, 15.3965f, 8295, 0, 80, fleets},          // Guadalcanal
    {207, 11.42f, 11.42f, 11.35f, 11.35f, 8295, 0, 0, fleets},                 // Gulf of Finland
    {208, 23.55f, 23.55f, 23.53f, 23.53f, 8295, 0, 0, fleets},                 // Kuban
    {209, 16.67f, 16.67f, 16.67f, 16.67f, 8295, -91000, 250, fleets},          // Midway
    {210, 20.15f, 20.15f, 20, 20, 8295, 0, 0, fleets},                         // Moscow Summer
    {211, 20.15f, 20.15f, 20, 20, 8295, 0, 0, fleets},                         // Moscow Winter
    {212, 29.28f, 29.28f, 29.28f, 29.28f, 8295, 0, 0, fleets},                 // New Guinea
    {213, 12.34f, 12.34f, 12.32f, 12.32f, 8295, -160, 0, fleets},              // Normandy
    {214, 6.17f, 6.17f, 6.17f, 6.17f, 8295, 0, 0, fleets},                     // Online 3
    {215, 6.19f, 6.19f, 6.15f, 6.15f, 8295, 0, 0, fleets},                     // Online Concentric Islands
    {216, 6.15f, 6.15f, 6.1f, 6.1f, 8350, 0, 0, fleets},                       // Pacific
    {217, 6.15f, 6.15f, 6.1f, 6.1f, 8350, 0, 0, fleets},                       // Pacific (Reduced Palms)
    {218, 16.67f, 16.67f, 16.67f, 16.67f, 8295, -90750, -14000, fleets},       // Palau
    {219, 20.1f, 20.1f, 20.02f, 20.02f, 8295, 0, 0, fleets},                   // Smolensk
    {220, 20.1f, 20.1f, 20.03f, 20.03f, 8295, 0, 0, fleets},                   // Stalingrad Summer
    {221, 20.1f, 20.1f, 20.03f, 20.03f, 8295, 0, 0, fleets},                   // Stalingrad Winter
    {222, 33.341f, 33.341f, 33.341f, 33.341f, 8295, -155050, -88000, fleets},  // Tarawa
    {223, 16.665f, 16.665f, 16.665f, 16.665f, 8295, -104500, -64000, fleets},  // Wake Island
    {224, 4.82f, 4.82f, 4.82f, 4.82f, 8295, 0, 0, fleets},                     // Ardennes Summer
    {225, 4.82f, 4.82f, 4.82f, 4.82f, 8295, 0, 0, fleets},                     // Ardennes Winter
    {"Kyushu", 37.62f, 37.62f, 37.627f, 37.627f, 8295, -150, 17050, fleets},
    {"Okinawa", 16.69f, 16.69f, 16.67f, 16.67f, 8295, -15000, -14770, fleets},
    {"Desert Online", 7.705f, 7.705f, 7.704f, 7.704f, 8295, 0, 0, fleets},
    {"Normandy March (Brit Base)", 12.34f, 12.34f, 12.32f, 12.32f, 8295, -160, 0, fleets},
    {"Normandy January (Brit Base)", 12.34f, 12.34f, 12.32f, 12.32f, 8295, -160, 0, fleets},
    {"Norway", 16.915f, 16.915f, 16.915f, 16.915f, 8295, 150, 350, fleets},
    {"Norway Winter", 16.915f, 16.915f, 16.915f, 16.915f, 8295, 150, 350, fleets},
    {"Kiev", 24.242f, 24.242f, 24.242f, 24.242f, 8295, 170, 520, airOnly},
    {"Slovakia", 16.377f, 16.36f, 16.377f, 16.36f, 8295, -300, 200, airOnly},
    {"Slovakia Winter", 16.377f, 16.36f, 16.377f, 16.36f, 8295, -300, 200, airOnly},
    {"M.T.O", 17.72f, 17.72f, 17.72f, 17.72f, 18070, -350, -115100, fleets},
    {"Bessarabia", 35.09f, 35.09f, 35.02f, 35.02f, 8295, 500, 0, fleets},
    // The summer map has open water and offers naval waypoints and ship targets: its fleets convert with
    // the factors of its air routes.
    {"Murmansk Summer", 30.805f, 30.805f, 30.85f, 30.85f, 8295, -150, -150, fleets},
    {"Murmansk Winter", 30.805f, 30.805f, 30.85f, 30.85f, 8295, -150, -150, airOnly},
    {"Burma", 12.327f, 12.327f, 12.325f, 12.325f, 8295, 0, 200, airOnly},
    {"Singapore", 32.5f, 32.5f, 32.52f, 32.52f, 8295, 250, 250, fleets},
    {"Manchuria", 32.695f, 32.695f, 32.69f, 32.69f, 12550, 200, -630, fleets},
    {"Italy (Fiction)", 19.28f, 19.28f, 19.28f, 19.28f, 8295, -100, 200, fleets},
    {"Malta", 18.8f, 18.8f, 18.8f, 18.8f, 12950, 400, -800, fleets},
    {"Sardegna", 12.32f, 12.32f, 12.32f, 12.32f, 8295, 400, -150, fleets},
    {"Channel - kt", 6.15f, 6.15f, 6.1525f, 6.1525f, 8295, 800, 150, fleets},
    {"Darwin", 9.625f, 9.625f, 9.611f, 9.611f, 8295, 200, -70, fleets},
    {"Malvinas/Falklands", 28.605f, 28.605f, 28.59f, 28.59f, 8760, 600, -1450, fleets},
    {"The Slot 1944", 33.335f, 33.335f, 33.335f, 33.335f, 18070, 0, -1330, fleets},
    {"Sakishima", 32.52f, 32.52f, 32.56f, 32.56f, 8295, -200, 200, fleets},
};

}  // namespace

// The span covers every row in table order and allows no change to them.
std::span<const MapCalibration> MapCalibrationTable() {
    return mapCalibration;
}

// A linear search over every row that returns the first row whose display name equals map exactly.
// If two rows share a display name, the later one is never found. Returns nullptr when no row
// matches.
const MapCalibration* AirCalibration(std::string_view map) {
    for (const MapCalibration& row : mapCalibration)
        if (MapDisplayName(row.map) == map) return &row;
    return nullptr;
}

const MapCalibration* FleetCalibration(std::string_view map) {
    // Reuses the air search, so it gets the same first row and rejects it when that row is
    // air-only. For example, Kiev finds its row, but fleet is false, so the result is nullptr;
    // Norway returns its row.
    const MapCalibration* row = AirCalibration(map);
    return row && row->fleet ? row : nullptr;
}

}  // namespace sortiva
