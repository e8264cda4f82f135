// The airbase icons of every map, in the order the maps are looked up.
#include "generator/airbases/airbase_icon_table.h"

namespace sortiva {
namespace {

// Short names for the three kinds, so that each table row fits on one line; every row below uses
// one of them.
constexpr AirbaseMapKind pair = AirbaseMapKind::FixedPair, oneBase = AirbaseMapKind::OneBase,
                         twoBases = AirbaseMapKind::TwoBases;

// Each row gives the maps it covers, by number or by display name as MapGroup takes them, then the
// kind and two icon corners. One-base rows leave the second corner as {}, that is (0, 0). Order
// matters, because AirbaseIconsFor returns the first row that holds a map. The two Normandy
// variants with a British base have a row of their own: the Allied corner moves to (5640, 30) and
// the Axis corner stays (5790, 3000). Every value fits int16; the largest is Midway's x of 12690,
// and with BaseIconSize that icon spans x 12690 to 13270.
constexpr AirbaseIconRow airbaseIcons[] = {
    // maps, kind, Allied icon or the base or base 1, Axis icon or base 2
    {{203}, pair, {2680, 7630}, {6350, 750}},                                            // Berlin
    {{204}, pair, {3420, 6200}, {2040, 2710}},                                           // Crimea
    {{205}, pair, {770, 330}, {6680, 5590}},                                             // Desert
    {{207}, pair, {5285, 5960}, {860, 20}},                                              // Gulf of Finland
    {{208}, pair, {3745, 3495}, {230, 575}},                                             // Kuban
    {{210, 211}, pair, {1400, 4370}, {5790, 4280}},                                      // Moscow
    {{224, 225}, pair, {1400, 7430}, {5200, 330}},                                       // Ardennes
    {{213}, pair, {950, 230}, {5790, 3000}},                                             // Normandy
    {{"Normandy March (Brit Base)", "Normandy January (Brit Base)"}, pair, {5640, 30}, {5790, 3000}},
    {{214}, pair, {4840, 1100}, {2290, 5500}},                                           // Online 3
    {{215}, pair, {1700, 3720}, {6020, 3690}},                                           // Online Concentric
    {{216, 217}, pair, {1500, 6250}, {5690, 850}},                                       // Pacific
    {{"Darwin"}, pair, {6870, 3825}, {760, 600}},
    {{"Channel - kt"}, pair, {5570, 900}, {1370, 6250}},
    {{"Malta"}, pair, {3030, 8730}, {3620, 1980}},
    {{219}, pair, {6540, 2640}, {2660, 1270}},                                           // Smolensk
    {{"Burma"}, pair, {3730, 5760}, {1220, 2500}},
    {{"Italy (Fiction)"}, pair, {930, 7180}, {2600, 2710}},
    {{"Norway Winter", "Norway"}, pair, {650, 7220}, {3720, 100}},
    {{"Sardegna"}, pair, {4290, 1320}, {3530, 6200}},
    {{"Malvinas/Falklands"}, pair, {5850, 1900}, {500, 1860}},
    {{"Desert Online"}, pair, {1420, 1710}, {8940, 3440}},
    {{"M.T.O"}, pair, {4590, 210}, {810, 5950}},
    {{"Slovakia Winter", "Slovakia"}, pair, {625, 4990}, {4880, 965}},
    {{"Bessarabia"}, pair, {5965, 2170}, {1680, 6220}},
    {{"Kiev"}, pair, {6640, 4450}, {1300, 4600}},
    {{"Manchuria"}, pair, {1075, 10928}, {5225, 7390}},
    {{"Murmansk Winter", "Murmansk Summer"}, pair, {2465, 4283}, {7930, 4810}},
    {{"Singapore"}, pair, {10330, 6950}, {9725, 3120}},
    {{220, 221}, pair, {4120, 3690}, {300, 940}},                                        // Stalingrad
    {{223}, oneBase, {6545, 3930}, {}},                                                  // Wake Island
    {{218}, oneBase, {7210, 6250}, {}},                                                  // Palau
    {{209}, oneBase, {12690, 5900}, {}},                                                 // Midway
    {{222}, oneBase, {5350, 4500}, {}},                                                  // Tarawa
    {{206}, oneBase, {3870, 3930}, {}},                                                  // Guadalcanal
    {{212}, twoBases, {500, 2900}, {5090, 120}},                                         // New Guinea
    {{"Okinawa"}, twoBases, {6770, 5600}, {7380, 2280}},
    {{"Kyushu"}, twoBases, {2680, 6040}, {2770, 690}},
    {{"The Slot 1944"}, twoBases, {9700, 11610}, {5460, 7530}},
    {{"Sakishima"}, twoBases, {2975, 3650}, {6300, 2310}},
};

}  // namespace

// The span views the static array, so it stays valid for the whole run and keeps table order.
std::span<const AirbaseIconRow> AirbaseIconTable() {
    return airbaseIcons;
}

// A linear scan in table order; for a map found in no row the caller gets null, and
// DrawAirbaseIcons then draws no bases.
const AirbaseIconRow* AirbaseIconsFor(std::string_view map) {
    for (const AirbaseIconRow& row : airbaseIcons)
        if (row.maps.contains(map)) return &row;
    return nullptr;
}

}  // namespace sortiva
