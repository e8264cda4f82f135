// The target ships of the Shipping attack: the class table, the defaults and their chief lines.
#include "targets/target_ships.h"

#include "shell/app.h"
#include "targets/attacking_army.h"
#include "targets/fmAddOptions.h"
#include "ui/item_list.h"

namespace sortiva {
namespace {

// Pairs the text shown to the user with the class written into the mission; lookups go by the
// display text.
struct TargetShipClass {
    std::string_view displayName;
    std::string_view shipClass;
};

// The ship types a target ship slot may hold, and the class the mission names each by. The named
// battleships and the light cruiser are the simulator's classes of those ships.
constexpr TargetShipClass targetShipClasses[] = {
    {"USSR Destroyer Type 7", "Destroyer_USSR_Type7"},
    {"USSR Destroyer Type 7 1944", "Destroyer_USSR_Type7_44"},
    {"USSR Aurora (Cruiser)", "Aurora"},
    {"USSR Marat (Battleship)", "Marat"},
    {"USSR Kirov (Light Cruiser)", "Kirov"},
    {"USSR Tashkent (Destroyer)", "Tashkent"},
    {"USSR Trawl (Transport)", "Tral"},
    {"USSR Dry Cargo Ship", "Tramp"},
    {"USSR Liquid Cargo Carrier", "Tanker"},
    {"Germany Niobe (AA Cruiser)", "Niobe"},
    {"Germany IllMarinen (Coastal Defence)", "Illmarinen"},
    {"Germany Vainamoinen (Coastal Defence)", "Vainamoinen"},
    {"Germany Tirpitz (Battleship)", "Tirpitz"},
};

// Slot order matters: index k becomes chief 50+k for the Axis side and 60+k for the Allied side.
// Every entry here and in alliedDefaults names a row of the class table, so each default resolves
// to a class.
constexpr std::array<std::string_view, 8> axisDefaults = {
    "Germany Vainamoinen (Coastal Defence)", "USSR Trawl (Transport)",    "Germany IllMarinen (Coastal Defence)",
    "USSR Dry Cargo Ship",                   "USSR Dry Cargo Ship",       "USSR Liquid Cargo Carrier",
    "USSR Liquid Cargo Carrier",             "Germany Niobe (AA Cruiser)",
};
constexpr std::array<std::string_view, 8> alliedDefaults = {
    "USSR Marat (Battleship)",   "USSR Trawl (Transport)",    "USSR Kirov (Light Cruiser)",
    "USSR Trawl (Transport)",    "USSR Dry Cargo Ship",       "USSR Liquid Cargo Carrier",
    "USSR Liquid Cargo Carrier", "USSR Tashkent (Destroyer)",
};

// NoShip slots are skipped, but the other ships keep their slot's number, so chief numbers can
// have gaps. Example: "USSR Trawl (Transport)" at index 1 with firstChief 50 and army '2' gives "
// 51_Chief Ships.Tral 2". A name outside the table puts an empty class into the line.
void AddSideChiefs(ui::ItemList& store, const std::array<std::string, 8>& ships, int firstChief, char army) {
    for (std::size_t slot = 0; slot < ships.size(); ++slot) {
        if (ships[slot] == NoShip) continue;
        store.addItem("  " + std::to_string(firstChief + int(slot)) + "_Chief Ships." +
                      GetTargetShipClass(ships[slot]) + ' ' + army);
    }
}

}  // namespace

TargetShipsSV& targetShipsSV() {
    return app().state<TargetShipsSV>();
}

// Built afresh on each call, in table order.
std::vector<std::string> TargetShipNames() {
    std::vector<std::string> names;
    for (const TargetShipClass& row : targetShipClasses)
        names.emplace_back(row.displayName);
    return names;
}

// A linear scan with exact comparison, in which the first match wins.
std::string GetTargetShipClass(std::string_view displayName) {
    for (const TargetShipClass& row : targetShipClasses)
        if (row.displayName == displayName) return std::string(row.shipClass);
    return {};
}

const std::array<std::string_view, 8>& DefaultAxisShips() {
    return axisDefaults;
}

const std::array<std::string_view, 8>& DefaultAlliedShips() {
    return alliedDefaults;
}

// Both sides' state is reset, so any ship the user picked is discarded.
void SetDefaultShips() {
    // The Allied side attacking shows the Axis ships.
    const auto& shown = AttackedArmy() == Army::Axis ? axisDefaults : alliedDefaults;
    fmAddOptions& options = app().form<fmAddOptions>();
    // Expects eight ship name labels, one per slot.
    for (std::size_t slot = 0; slot < 8; ++slot)
        options.shipNameLabels()[slot]->setCaption(std::string(shown[slot]));
    TargetShipsSV& ships = targetShipsSV();
    for (std::size_t slot = 0; slot < 8; ++slot) {
        ships.AxisShips[slot] = axisDefaults[slot];
        ships.AlliedShips[slot] = alliedDefaults[slot];
    }
}

// Axis ships come first, then Allied ships, each line ending in its army digit.
void AddShipTargetChiefs(ui::ItemList& missionLineStore) {
    const TargetShipsSV& ships = targetShipsSV();
    AddSideChiefs(missionLineStore, ships.AxisShips, 50, '2');
    AddSideChiefs(missionLineStore, ships.AlliedShips, 60, '1');
}

}  // namespace sortiva
