#include "targets/airbase_population_format.h"

#include <algorithm>

#include "shell/language.h"
#include "ui/item_list.h"

namespace sortiva {
namespace {

bool NationIs(const NationRow& row, const std::string& army) {
    return row.entry != 0 ? army == UIString(row.entry) : IsRomaniaName(army);
}

std::string_view ClassOf(const PlaneClasses& classes, PlaneGroup group) {
    switch (group) {
        case PlaneGroup::A:
            return classes.a;
        case PlaneGroup::B:
            return classes.b;
        case PlaneGroup::C:
            return classes.c;
    }
    return {};
}

void AppendAll(ui::ItemList& store, core::TableLines lines) {
    for (std::string_view line : lines)
        store.addText(line);
}

}  // namespace

const NationRow& FindNationRow(std::span<const NationRow> nations, const std::string& army) {
    for (const NationRow& row : nations)
        if (NationIs(row, army)) return row;
    return nations.front();
}

std::array<NationRow, 4> AxisNationRows(const PlaneClasses& germany) {
    return {{
        {160, {"KI_84_IA", "A6M5A", "IL_4_IL4"}, "ja"},  // Japan
        {162, {"MC_202", "G50", "JU_52_3MG4E"}, "it"},   // Italy
        {161, germany, ""},                              // Germany
        {0, {"IAR_80", "IAR_80", "SB_2M103"}, "ro"},     // Romania
    }};
}

std::array<NationRow, 6> AlliedNationRows(const AlliedPlaneClasses& classes) {
    constexpr PlaneClasses commonwealth{"C_47", "P_40M", "P_40M"};
    return {{
        {155, classes.usa, "us"},           // USA
        {156, classes.greatBritain, "gb"},  // Great Britain
        {158, classes.france, "fr"},        // France
        {157, classes.russia, ""},          // Russia
        {159, commonwealth, "rz"},          // RNZAF
        {163, commonwealth, "gb"},          // RAAF
    }};
}

void AppendAirbaseTable(ui::ItemList& store, Army side, std::span<const NationRow> nations,
                        const AirbaseLines& lines, const std::string& army,
                        const AirbasePopulationOptions& options, const NationRow* unlisted) {
    const auto named = std::find_if(nations.begin(), nations.end(),
                                    [&army](const NationRow& row) { return NationIs(row, army); });
    const NationRow& nation = named != nations.end() ? *named : unlisted ? *unlisted : nations.front();
    // A parked plane: its text up to the class, the class code, its text from the army digit on, and the
    // country code, joined as they stand ("  10_Static vehicles.planes.Plane$" "KI_84_IA"
    // " 2 36641.80 43551.66 270.00 0.0 " "ja").
    for (const StaticPlaneLine& plane : lines.planes)
        store.addJoined({plane.head, ClassOf(nation.classes, plane.group), plane.tail, nation.countryCode});

    const int truckNation = side == Army::Axis ? 160 : 157;  // Japan, Russia
    AppendAll(store, army == UIString(truckNation) ? lines.nationTrucks : lines.otherTrucks);

    if (options.unionWaypoints) return;

    const AirbaseDefenceBoxes& boxes = side == Army::Axis ? options.axis : options.allied;
    if (boxes.antiAircraft) {
        std::size_t gun = 0;
        for (std::string_view line : boxes.light ? lines.lightGuns : lines.heavyGuns)
            if (gun < boxes.guns.size() && boxes.guns[gun++]) store.addText(line);
    }
    if (options.bombPoint2) AppendAll(store, lines.sirens);
    if (boxes.searchLights) AppendAll(store, lines.searchLights);
}

void AppendAirbaseTable(ui::ItemList& store, const AirbaseTableRecord& record, const std::string& army,
                        const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, record.side, record.nations, record.lines(), army, options, record.unlisted);
}

}  // namespace sortiva
