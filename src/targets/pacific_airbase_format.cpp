/*
 * Writes the static-object lines of one Pacific airbase into an item list. AppendPacificAirbase
 * takes the owner from the gate and turns the plane list's name into a PlaneListCase. Through one
 * BaseWriter it appends the planes of the matched nation and the trucks of the chosen truck set.
 * Unless Union Waypoints is on, it then appends the guns, the siren and the searchlights.
 * PacificDefences reads the defence switches from the stored base string on a two-base map, or
 * from the blue and red boxes ORed together otherwise. Every line passes through BaseWriter::line,
 * which picks the owner's id and army digit.
 */
#include "targets/pacific_airbase_format.h"

#include <vector>

#include "core/numbers.h"
#include "shell/language.h"
#include "shell/shared_routines.h"
#include "targets/static_object_lines.h"
#include "ui/item_list.h"

namespace sortiva {
namespace {

// String-table entries whose interface text is compared with the plane list and army names.
constexpr int AllPlaneListEntry = 482;
constexpr int RussiaEntry = 157;
constexpr int JapanEntry = 160;

// The code a nation's plane lines end with; Russia and Germany have none.
core::TableText<8> CountryCode(int entry) {
    switch (entry) {
        case 155:  // USA
            return "us";
        case 156:  // Great Britain
        case 163:  // RAAF
            return "gb";
        case 158:  // France
            return "fr";
        case 159:  // RNZAF
            return "rz";
        case 160:  // Japan
            return "ja";
        case 162:  // Italy
            return "it";
        case 0:  // Romania
            return "ro";
        default:
            // Any other entry, Russia and Germany included, gets an empty code.
            return {};
    }
}

struct GunClasses {
    std::string_view light, heavy;
};

// The guns follow the owner and the plane list, whatever the nation.
GunClasses GunClassesFor(bool axisOwned, PlaneListCase list, bool pacificFightersGuns) {
    // "All" always takes the Pacific gun classes; "Pacific Fighters" takes them only when the
    // class choice allows it.
    const bool pacificGuns =
        list == PlaneListCase::All || (pacificFightersGuns && list == PlaneListCase::PacificFighters);
    // Example: an Axis base on "Ace Expansion" takes AxisLightGun and AxisHeavyGun.
    if (axisOwned)
        return pacificGuns ? GunClasses{"Type98_20mm_JA", "Type88_75mm_JA"}
                           : GunClasses{AxisLightGun, AxisHeavyGun};
    return pacificGuns ? GunClasses{"_50calMG_water_US", "Bofors_40mm_US"}
                       : GunClasses{AlliedLightGun, AlliedHeavyGun};
}

PacificTruckSet TruckSetFor(bool axisOwned, const std::string& army, PlaneListCase list) {
    // An Allied base gets the Soviet set only when the army equals Russia's name in the interface
    // language; every other Allied army gets the US set.
    if (!axisOwned) return army == UIString(RussiaEntry) ? PacificTruckSet::Soviet : PacificTruckSet::US;
    // An Axis army other than Japan gets the German set. Japan gets the substitute set on "Ace
    // Expansion" and the full Japanese set on every other list.
    if (army != UIString(JapanEntry)) return PacificTruckSet::German;
    return list == PlaneListCase::AceExpansion ? PacificTruckSet::JapaneseSubstitute
                                               : PacificTruckSet::Japanese;
}

// Field `field` of an Airbase Options String is on only where it reads as the number 1.
bool OptionOn(const std::string& options, int field) {
    // Compares the field's numeric value with exactly 1.
    return core::valueOf(GetField(options, "|", field)) == 1.0;
}

// The defences `gates` allows, from the options as they stand.
AirbaseDefenceBoxes PacificDefences(const AirbasePopulationOptions& options, PacificDefenceGates gates) {
    AirbaseDefenceBoxes defences;
    // In a base string, fields 3 to 6 are searchlights, anti-aircraft, light and heavy, and gun n
    // reads field 7 + n.
    if (gates != PacificDefenceGates::AdditionalOptions) {
        const std::string& fields =
            gates == PacificDefenceGates::Base2Options ? options.base2Options : options.base1Options;
        defences.searchLights = OptionOn(fields, 3);
        defences.antiAircraft = OptionOn(fields, 4);
        defences.light = OptionOn(fields, 5);
        defences.heavy = OptionOn(fields, 6);
        for (std::size_t gun = 0; gun < defences.guns.size(); ++gun)
            defences.guns[gun] = OptionOn(fields, 7 + static_cast<int>(gun));
        return defences;
    }
    // On a one-base map either side's ticked box switches a defence on.
    const AirbaseDefenceBoxes& blue = options.axis;
    const AirbaseDefenceBoxes& red = options.allied;
    defences.antiAircraft = blue.antiAircraft || red.antiAircraft;
    defences.light = blue.light || red.light;
    defences.heavy = blue.heavy || red.heavy;
    for (std::size_t gun = 0; gun < defences.guns.size(); ++gun)
        defences.guns[gun] = blue.guns[gun] || red.guns[gun];
    defences.searchLights = blue.searchLights || red.searchLights;
    return defences;
}

// Appends lines for a base with one fixed owner: the owner chooses both each object's id and the
// army text, " 2 " for Axis and " 1 " for Allied.
class BaseWriter {
public:
    BaseWriter(ui::ItemList& store, bool axisOwned)
        : store_(store), axisOwned_(axisOwned), army_(axisOwned ? " 2 " : " 1 ") {}

    // Every place record carries one id for each owner, and the base's owner picks between them.
    int id(const PacificObjectPlace& object) const { return axisOwned_ ? object.axisId : object.alliedId; }

    // "  <id>_Static <class path><class code><army><place> 0.0", then `after`.
    void line(int id, std::string_view classPath, std::string_view classCode, std::string_view place,
              std::string_view after = {}) {
        // Example: id 5, class path P, code C, an Allied owner and place "x y" give "  5_Static PC
        // 1 x y 0.0".
        std::string text = "  " + std::to_string(id) + "_Static ";
        text += classPath;
        text += classCode;
        text += army_;
        text += place;
        text += " 0.0";
        text += after;
        store_.addItem(std::move(text));
    }

    void planes(std::span<const PacificObjectPlace> row, std::string_view classCode,
                std::string_view country) {
        // The country code follows a single space after " 0.0", on every plane of the row.
        const std::string after = " " + std::string(country);
        for (const PacificObjectPlace& plane : row)
            line(id(plane), PlaneClassPath, classCode, plane.place, after);
    }

    void objects(std::span<const PacificObjectPlace> row, std::string_view classPath) {
        for (const PacificObjectPlace& object : row)
            line(id(object), classPath, {}, object.place);
    }

private:
    ui::ItemList& store_;
    bool axisOwned_;
    std::string_view army_;
};

}  // namespace

PlaneListCase PlaneListCaseOf(const std::string& planeList) {
    // Only "All" is looked up in the interface language; the other two names are compared as
    // English text.
    if (planeList == UIString(AllPlaneListEntry)) return PlaneListCase::All;
    if (planeList == "Ace Expansion") return PlaneListCase::AceExpansion;
    if (planeList == "Pacific Fighters") return PlaneListCase::PacificFighters;
    return PlaneListCase::Other;
}

void AppendPacificAirbase(ui::ItemList& store, const std::string& army,
                          const AirbasePopulationOptions& options, const PacificClassChoice& choice,
                          const PacificAirbaseRecord& record, PacificDefenceGates gates) {
    const std::string& owner =
        gates == PacificDefenceGates::Base2Options ? options.owners.base2 : options.owners.base1;
    // Any owner text other than "Axis" counts as Allied.
    const bool axisOwned = owner == "Axis";
    const PlaneListCase list = PlaneListCaseOf(options.planeList);
    BaseWriter writer(store, axisOwned);

    // A nation its owner does not list takes the owner's first row, classes and code alike.
    std::vector<NationRow> nations;
    for (const PacificNationRow& row : axisOwned ? choice.axis : choice.allied)
        nations.push_back({row.entry, row.classes[static_cast<std::size_t>(list)], CountryCode(row.entry)});
    const NationRow& nation = FindNationRow(nations, army);
    // Classes pair by letter, not by position: fighters take `a`, second fighters `c` and bombers
    // `b`.
    writer.planes(record.fighters, nation.classes.a, nation.countryCode);
    writer.planes(record.secondFighters, nation.classes.c, nation.countryCode);
    writer.planes(record.bombers, nation.classes.b, nation.countryCode);

    const PacificTruckSet set = TruckSetFor(axisOwned, army, list);
    for (const PacificTruckPlace& truck : record.trucks) {
        // A truck's own Japanese place is used only by the full Japanese set, and only where the
        // record gives one; otherwise the common place is used.
        const bool ownPlace = set == PacificTruckSet::Japanese && !truck.japaneseSetPlace.empty();
        writer.line(axisOwned ? truck.axisId : truck.alliedId, TruckClassPath,
                    truck.classes[static_cast<std::size_t>(set)],
                    ownPlace ? truck.japaneseSetPlace : truck.place);
    }

    // With Union Waypoints only planes and trucks are written: no guns, siren or searchlights.
    if (options.unionWaypoints) return;

    const AirbaseDefenceBoxes defences = PacificDefences(options, gates);
    // Guns need anti-aircraft and at least one of light or heavy.
    if (defences.antiAircraft && (defences.light || defences.heavy)) {
        const GunClasses guns = GunClassesFor(axisOwned, list, choice.pacificFightersGuns);
        // Light wins when both are ticked, and every gun of the base takes that one class.
        const std::string_view gunClass = defences.light ? guns.light : guns.heavy;
        // The loop is bounded by both sizes, so only guns present in both the record and the boxes
        // are considered.
        for (std::size_t gun = 0; gun < record.guns.size() && gun < defences.guns.size(); ++gun)
            if (defences.guns[gun])
                writer.line(writer.id(record.guns[gun]), GunClassPath, gunClass, record.guns[gun].place);
    }
    // The siren follows bombPoint2 alone, not the base's options; the searchlights follow the
    // defences.
    if (options.bombPoint2) writer.line(writer.id(record.siren), SirenClassPath, {}, record.siren.place);
    if (defences.searchLights) writer.objects(record.searchLights, SearchLightClassPath);
}

}  // namespace sortiva
