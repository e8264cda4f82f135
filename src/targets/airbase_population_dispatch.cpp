/*
 * Finds the airbase tables that populate one side's bases on a given map and runs them.
 * `dispatchRows` is searched in order, and each row's map is compared through `MapDisplayName`.
 * `AirbaseTablesFor` takes the first matching row and uses its ownership kind to return the side's
 * own table, or the tables of the bases that side owns. `RunTables` calls each returned table with
 * a copy of the options that carries the given owners. `PopulateAxisAirBase` and
 * `PopulateAlliedAirBase` are the entry points and differ only in the side they pass.
 */
#include "targets/airbase_population_dispatch.h"

#include "data/earlier_airbase_tables.h"
#include "data/mod_map_airbase_tables.h"
#include "data/pacific_airbase_tables.h"

namespace sortiva {
namespace {

// A table by its procedure's name.
#define SORTIVA_TABLE(procedure) \
    NamedAirbaseTable {          \
#procedure, &procedure   \
    }

// A fixed row keeps the Axis table in `first` and the Allied table in `second`, and
// `AirbaseTablesFor` chooses between them by side alone, without reading the owners.
constexpr AirbaseDispatchRow FixedBases(MapName map, NamedAirbaseTable axis, NamedAirbaseTable allied) {
    return {map, BaseOwnership::Fixed, axis, allied};
}

// The one table fills both slots so the row has the same shape as the others; only `first` is
// read, and only for the owner of base 1.
constexpr AirbaseDispatchRow OneBase(MapName map, NamedAirbaseTable base) {
    return {map, BaseOwnership::OneBase, base, base};
}

// `base1` pairs with `owners.base1` and `base2` with `owners.base2`, and each is checked on its
// own.
constexpr AirbaseDispatchRow TwoBases(MapName map, NamedAirbaseTable base1, NamedAirbaseTable base2) {
    return {map, BaseOwnership::TwoBases, base1, base2};
}

// The first row whose display name equals the map wins, so a later row with the same name would
// never be reached. Several maps share tables: 216 and 217 both use the Pacific pair, and the two
// Normandy Brit Base maps reuse the Axis Normandy table with a British Allied one.
const AirbaseDispatchRow dispatchRows[] = {
    FixedBases({216}, SORTIVA_TABLE(PopulateAxisPacificBase), SORTIVA_TABLE(PopulateAlliedPacificBase)),
    FixedBases({217}, SORTIVA_TABLE(PopulateAxisPacificBase), SORTIVA_TABLE(PopulateAlliedPacificBase)),
    FixedBases({224}, SORTIVA_TABLE(PopulateAxisArdennesBase), SORTIVA_TABLE(PopulateAlliedArdennesBase)),
    FixedBases({225}, SORTIVA_TABLE(PopulateAxisArdennesBase), SORTIVA_TABLE(PopulateAlliedArdennesBase)),
    FixedBases({203}, SORTIVA_TABLE(PopulateAxisBerlinBase), SORTIVA_TABLE(PopulateAlliedBerlinBase)),
    FixedBases({204}, SORTIVA_TABLE(PopulateAxisCrimeaBase), SORTIVA_TABLE(PopulateAlliedCrimeaBase)),
    FixedBases({207}, SORTIVA_TABLE(PopulateAxisGulfOfFinlandBase),
               SORTIVA_TABLE(PopulateAlliedGulfOfFinlandBase)),
    FixedBases({208}, SORTIVA_TABLE(PopulateAxisKubanBase), SORTIVA_TABLE(PopulateAlliedKubanBase)),
    FixedBases({211}, SORTIVA_TABLE(PopulateAxisMoscowBase), SORTIVA_TABLE(PopulateAlliedMoscowBase)),
    FixedBases({210}, SORTIVA_TABLE(PopulateAxisMoscowBase), SORTIVA_TABLE(PopulateAlliedMoscowBase)),
    FixedBases({213}, SORTIVA_TABLE(PopulateAxisNormandyBase), SORTIVA_TABLE(PopulateAlliedNormandyBase)),
    FixedBases({"Normandy March (Brit Base)"}, SORTIVA_TABLE(PopulateAxisNormandyBase),
               SORTIVA_TABLE(PopulateAlliedNormandyBritBase)),
    FixedBases({"Normandy January (Brit Base)"}, SORTIVA_TABLE(PopulateAxisNormandyBase),
               SORTIVA_TABLE(PopulateAlliedNormandyBritBase)),
    FixedBases({215}, SORTIVA_TABLE(PopulateAxisConcentricIslandsBase),
               SORTIVA_TABLE(PopulateAlliedConcentricIslandsBase)),
    FixedBases({214}, SORTIVA_TABLE(PopulateAxisOnline3Base), SORTIVA_TABLE(PopulateAlliedOnline3Base)),
    FixedBases({220}, SORTIVA_TABLE(PopulateAxisStalingradBase), SORTIVA_TABLE(PopulateAlliedStalingradBase)),
    FixedBases({221}, SORTIVA_TABLE(PopulateAxisStalingradBase), SORTIVA_TABLE(PopulateAlliedStalingradBase)),
    FixedBases({219}, SORTIVA_TABLE(PopulateAxisSmolenskBase), SORTIVA_TABLE(PopulateAlliedSmolenskBase)),
    FixedBases({205}, SORTIVA_TABLE(PopulateAxisDesertBase), SORTIVA_TABLE(PopulateAlliedDesertBase)),
    FixedBases({"Burma"}, SORTIVA_TABLE(PopulateAxisBurmaBase), SORTIVA_TABLE(PopulateAlliedBurmaBase)),
    FixedBases({"Italy (Fiction)"}, SORTIVA_TABLE(PopulateAxisItalyFictionBase),
               SORTIVA_TABLE(PopulateAlliedItalyFictionBase)),
    FixedBases({"Norway Winter"}, SORTIVA_TABLE(PopulateAxisNorwayBase),
               SORTIVA_TABLE(PopulateAlliedNorwayBase)),
    FixedBases({"Norway"}, SORTIVA_TABLE(PopulateAxisNorwayBase), SORTIVA_TABLE(PopulateAlliedNorwayBase)),
    FixedBases({"Desert Online"}, SORTIVA_TABLE(PopulateAxisDesertOnlineBase),
               SORTIVA_TABLE(PopulateAlliedDesertOnlineBase)),
    FixedBases({"M.T.O"}, SORTIVA_TABLE(PopulateAxisMTOBase), SORTIVA_TABLE(PopulateAlliedMTOBase)),
    FixedBases({"Kiev"}, SORTIVA_TABLE(PopulateAxisKievBase), SORTIVA_TABLE(PopulateAlliedKievBase)),
    FixedBases({"Manchuria"}, SORTIVA_TABLE(PopulateAxisManchuriaBase),
               SORTIVA_TABLE(PopulateAlliedManchuriaBase)),
    FixedBases({"Murmansk Winter"}, SORTIVA_TABLE(PopulateAxisMurmanskBase),
               SORTIVA_TABLE(PopulateAlliedMurmanskBase)),
    FixedBases({"Murmansk Summer"}, SORTIVA_TABLE(PopulateAxisMurmanskBase),
               SORTIVA_TABLE(PopulateAlliedMurmanskBase)),
    FixedBases({"Singapore"}, SORTIVA_TABLE(PopulateAxisSingaporeBase),
               SORTIVA_TABLE(PopulateAlliedSingaporeBase)),
    FixedBases({"Slovakia Winter"}, SORTIVA_TABLE(PopulateAxisSlovakiaBase),
               SORTIVA_TABLE(PopulateAlliedSlovakiaBase)),
    FixedBases({"Slovakia"}, SORTIVA_TABLE(PopulateAxisSlovakiaBase),
               SORTIVA_TABLE(PopulateAlliedSlovakiaBase)),
    FixedBases({"Bessarabia"}, SORTIVA_TABLE(PopulateAxisBessarabiaBase),
               SORTIVA_TABLE(PopulateAlliedBessarabiaBase)),
    FixedBases({"Channel - kt"}, SORTIVA_TABLE(PopulateAxisChannelKtBase),
               SORTIVA_TABLE(PopulateAlliedChannelKtBase)),
    FixedBases({"Darwin"}, SORTIVA_TABLE(PopulateAxisDarwinBase), SORTIVA_TABLE(PopulateAlliedDarwinBase)),
    FixedBases({"Malta"}, SORTIVA_TABLE(PopulateAxisMaltaBase), SORTIVA_TABLE(PopulateAlliedMaltaBase)),
    FixedBases({"Sardegna"}, SORTIVA_TABLE(PopulateAxisSardegnaBase),
               SORTIVA_TABLE(PopulateAlliedSardegnaBase)),
    FixedBases({"Malvinas/Falklands"}, SORTIVA_TABLE(PopulateAxisFalklandsBase),
               SORTIVA_TABLE(PopulateAlliedFalklandsBase)),
    OneBase({223}, SORTIVA_TABLE(PopulateWakeIslandBase)),
    OneBase({218}, SORTIVA_TABLE(PopulatePalauBase)),
    OneBase({209}, SORTIVA_TABLE(PopulateMidwayBase)),
    OneBase({222}, SORTIVA_TABLE(PopulateTarawaBase)),
    OneBase({206}, SORTIVA_TABLE(PopulateGuadalcanalBase)),
    TwoBases({"The Slot 1944"}, SORTIVA_TABLE(PopulateSlotBase1), SORTIVA_TABLE(PopulateSlotBase2)),
    TwoBases({212}, SORTIVA_TABLE(PopulateNewGuineaBase1), SORTIVA_TABLE(PopulateNewGuineaBase2)),
    TwoBases({"Okinawa"}, SORTIVA_TABLE(PopulateOkinawaBase1), SORTIVA_TABLE(PopulateOkinawaBase2)),
    TwoBases({"Sakishima"}, SORTIVA_TABLE(PopulateSakishimaBase1), SORTIVA_TABLE(PopulateSakishimaBase2)),
    TwoBases({"Kyushu"}, SORTIVA_TABLE(PopulateKyushuBase1), SORTIVA_TABLE(PopulateKyushuBase2)),
};

#undef SORTIVA_TABLE

// The tables of the bases that change sides read their owners from the options.
void RunTables(Army side, ui::ItemList& store, const std::string& map, const std::string& army,
               const BaseOwners& owners, const AirbasePopulationOptions& options) {
    // Copies the options so the caller's object is untouched while every table sees the `owners`
    // passed here, which may differ from `options.owners`.
    AirbasePopulationOptions withOwners = options;
    withOwners.owners = owners;
    // Tables run in the order returned, so on a two-base map base 1's lines are appended before
    // base 2's; a map without a row appends nothing.
    for (const NamedAirbaseTable& table : AirbaseTablesFor(side, map, owners))
        table.table(store, army, withOwners);
}

}  // namespace

// Returns a read-only view of the same array that `AirbaseTablesFor` searches.
std::span<const AirbaseDispatchRow> AirbaseDispatchTable() {
    return dispatchRows;
}

std::vector<NamedAirbaseTable> AirbaseTablesFor(Army side, const std::string& map,
                                                const BaseOwners& owners) {
    for (const AirbaseDispatchRow& row : dispatchRows) {
        // This is an exact text comparison; a map that equals no row's name falls through to the
        // empty result below.
        if (MapDisplayName(row.map) != map) continue;
        // `sideName` is "Axis" or "Allied", so an owner text with any other spelling, the empty
        // text included, matches neither side.
        const std::string_view sideName = SideName(side);
        switch (row.ownership) {
            case BaseOwnership::Fixed:
                // The owners are not consulted here; for example, map 224 with `Army::Allied`
                // returns `PopulateAlliedArdennesBase`.
                return {side == Army::Axis ? row.first : row.second};
            case BaseOwnership::OneBase:
                // `base2` is never read on a one-base map, and an owner that is neither side
                // leaves both sides without a table.
                if (owners.base1 == sideName) return {row.first};
                return {};
            case BaseOwnership::TwoBases: {
                std::vector<NamedAirbaseTable> tables;
                // Example: on "Okinawa" with both owners "Allied", `Army::Allied` gets both
                // tables, base 1 first, and `Army::Axis` gets none.
                if (owners.base1 == sideName) tables.push_back(row.first);
                if (owners.base2 == sideName) tables.push_back(row.second);
                return tables;
            }
        }
    }
    // Reached only when no row's display name equals `map`.
    return {};
}

void PopulateAxisAirBase(ui::ItemList& store, const std::string& map, const std::string& army,
                         const BaseOwners& owners, const AirbasePopulationOptions& options) {
    // `army` is handed unchanged to every table, and each table chooses its nation row by that
    // name.
    RunTables(Army::Axis, store, map, army, owners, options);
}

void PopulateAlliedAirBase(ui::ItemList& store, const std::string& map, const std::string& army,
                           const BaseOwners& owners, const AirbasePopulationOptions& options) {
    // This is the same path as the Axis entry point, with the Allied side choosing the tables.
    RunTables(Army::Allied, store, map, army, owners, options);
}

}  // namespace sortiva
