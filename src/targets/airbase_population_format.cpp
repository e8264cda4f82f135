#include "targets/airbase_population_format.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "core/read_only_data.h"
#include "shell/language.h"
#include "ui/crlf_lines.h"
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

// Whether two nations give a table's planes the same texts.
bool SamePlaneTexts(const NationRow& a, const NationRow& b) {
    return a.classes.a.view() == b.classes.a.view() && a.classes.b.view() == b.classes.b.view() &&
           a.classes.c.view() == b.classes.c.view() && a.countryCode.view() == b.countryCode.view();
}

// A parked plane: its text up to the class, the class code, its text from the army digit on, and the
// country code, joined as they stand ("  10_Static vehicles.planes.Plane$" "KI_84_IA"
// " 2 36641.80 43551.66 270.00 0.0 " "ja").
ui::CrlfLines LayOutPlanes(std::span<const StaticPlaneLine> planes, const NationRow& nation) {
    ui::CrlfLines laid;
    for (const StaticPlaneLine& plane : planes)
        AddCrlfLine(laid, {plane.head, ClassOf(nation.classes, plane.group), plane.tail, nation.countryCode});
    return laid;
}

// The parked planes of a table with a nation's classes. The tables are constant and a mission names the
// same few nations again and again, so a constant table's planes (in the program's read-only data) are
// laid out once for each nation, the first time a mission names it, and kept for the program's life; any
// other table's are laid out afresh.
std::shared_ptr<const ui::CrlfLines> PlaneLines(std::span<const StaticPlaneLine> planes, const NationRow& nation) {
    const bool constant = core::inReadOnlyProgramData(
        {reinterpret_cast<const char*>(planes.data()), planes.size_bytes()});
    if (!constant) return std::make_shared<const ui::CrlfLines>(LayOutPlanes(planes, nation));
    struct Kept {
        NationRow nation;
        std::shared_ptr<const ui::CrlfLines> laid;
    };
    static std::mutex guard;
    static std::unordered_map<const StaticPlaneLine*, std::vector<Kept>> keptTables;
    const std::lock_guard lock(guard);
    std::vector<Kept>& kept = keptTables[planes.data()];
    for (const Kept& laid : kept)
        if (laid.laid->ends.size() == planes.size() && SamePlaneTexts(laid.nation, nation)) return laid.laid;
    kept.push_back({nation, std::make_shared<const ui::CrlfLines>(LayOutPlanes(planes, nation))});
    return kept.back().laid;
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
    store.addCrlfLines(*PlaneLines(lines.planes, nation));

    const int truckNation = side == Army::Axis ? 160 : 157;  // Japan, Russia
    store.addLines((army == UIString(truckNation) ? lines.nationTrucks : lines.otherTrucks).text());

    if (options.unionWaypoints) return;

    const AirbaseDefenceBoxes& boxes = side == Army::Axis ? options.axis : options.allied;
    if (boxes.antiAircraft) {
        std::size_t gun = 0;
        for (std::string_view line : boxes.light ? lines.lightGuns : lines.heavyGuns)
            if (gun < boxes.guns.size() && boxes.guns[gun++]) store.addText(line);
    }
    if (options.bombPoint2) store.addLines(lines.sirens.text());
    if (boxes.searchLights) store.addLines(lines.searchLights.text());
}

void AppendAirbaseTable(ui::ItemList& store, const AirbaseTableRecord& record, const std::string& army,
                        const AirbasePopulationOptions& options) {
    AppendAirbaseTable(store, record.side, record.nations, record.lines(), army, options, record.unlisted);
}

}  // namespace sortiva
