// The airbase vehicle columns: a side's table chosen by the map, its classes by the nation (and on the
// Axis one-base Pacific maps by the plane list), each column written with its road.
#include "data/airbase_columns/base_columns.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>

#include "data/airbase_columns/base_column_table.h"
#include "data/pacific_airbase_sv.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "shell/shared_routines.h"
#include "targets/army_side.h"
#include "targets/chief_roads.h"

namespace sortiva {
namespace {

// The first block one of whose maps has the display name `map`, or none.
const ColumnBlockBases* FindBlock(Army side, std::string_view map) {
    // Any side other than Army::Axis takes the Allied table.
    const ColumnBlockTable blocks = side == Army::Axis ? AxisColumnBlocks() : AlliedColumnBlocks();
    const auto found = std::find_if(blocks.maps.begin(), blocks.maps.end(),
                                    [map](const MapGroup& maps) { return maps.contains(map); });
    // Because both spans share block order, the position of the matching MapGroup indexes the
    // bases span directly. A map in no block gives nullptr.
    return found == blocks.maps.end() ? nullptr : &blocks.bases[std::size_t(found - blocks.maps.begin())];
}

// The blocks held by the innermost HeldColumnBlocks; none while none lives.
HeldColumnBlocks* heldBlocks = nullptr;

const ColumnBlockBases* BlockFor(Army side, std::string_view map) {
    // While a HeldColumnBlocks lives, lookups go through its per-side cache; otherwise each call
    // searches the table again.
    return heldBlocks ? heldBlocks->block(side, map) : FindBlock(side, map);
}

// The nation key: "Japan" for the Axis, "Russia" for the Allies, in the interface language.
bool NationBranch(Army side, std::string_view nation) {
    // An exact comparison with the interface text. A nation text in another case or another
    // language falls into the other branch.
    return nation == UIString(side == Army::Axis ? 160 : 157);
}

// The one Axis column of a one-base Pacific map.
std::string_view PacificIslandClass(const ColumnChoice& choice) {
    // The Pacific plane list is recognised either by the literal "Pacific Fighters" or by
    // interface text 482.
    const bool pacificPlanes = choice.planeList == "Pacific Fighters" || choice.planeList == UIString(482);
    // Japan with a Pacific list gives JapanCarsColumnB; Japan with any other list gives
    // RussiaCarsColumnA.
    if (NationBranch(Army::Axis, choice.nation)) return pacificPlanes ? "JapanCarsColumnB" : "RussiaCarsColumnA";
    // Other nations test only the literal "Pacific Fighters", so a list matching interface text
    // 482 alone still gives GermanyCarsColumnE.
    return choice.planeList == "Pacific Fighters" ? "JapanCarsColumnB" : "GermanyCarsColumnE";
}

// A chief's number in decimal digits, held in place.
class ChiefDigits {
public:
    // An int prints in at most 11 characters (sign and ten digits), so the 12-character buffer
    // always holds it. end_ marks one past the last digit; for example, chief 10 gives "10".
    explicit ChiefDigits(int chief) : end_(std::to_chars(digits_.data(), digits_.data() + digits_.size(), chief).ptr) {}
    std::string_view view() const { return {digits_.data(), std::size_t(end_ - digits_.data())}; }

private:
    std::array<char, 12> digits_{};
    const char* end_;
};

// True when the road table has a section whose header is exactly "[<chief>_Chief_Road]".
bool HasSection(TargetColumnRoadTable roads, int chief) {
    const ChiefDigits chiefDigits(chief);
    const std::string_view digits = chiefDigits.view();
    // "[<chief>_Chief_Road]", compared in place.
    constexpr std::string_view tail = "_Chief_Road]";
    // The size test runs first, so front() never sees an empty header. It also keeps chief 10 from
    // matching "[100_Chief_Road]": that header has 16 characters, not 1 + 2 + 12 = 15.
    const auto isHeader = [digits, tail](std::string_view header) {
        return header.size() == digits.size() + tail.size() + 1 && header.front() == '[' &&
               header.substr(1, digits.size()) == digits && header.ends_with(tail);
    };
    return std::any_of(roads.begin(), roads.end(),
                       [&isHeader](const ChiefRoadSection& section) { return isHeader(section.header.text()); });
}

// The bases of the block that take part, base 1's first.
std::vector<const BaseColumnSet*> BasesTakingPart(const ColumnBlockBases& block, const ColumnChoice& choice) {
    // Single-base blocks ignore baseTakesPart, so base 1 always takes part.
    if (!block.twoBases) return {&block.base1};
    std::vector<const BaseColumnSet*> bases;
    // On two-base maps either base, both, or neither may take part; with neither, no column and no
    // road is written.
    if (choice.baseTakesPart[0]) bases.push_back(&block.base1);
    if (choice.baseTakesPart[1]) bases.push_back(&block.base2);
    return bases;
}

bool BaseTakesPart(Army side, const std::string& owner, const std::string& options) {
    // Field 1 of the "|"-separated options must be exactly "1", and the owner must equal the
    // side's name.
    return owner == SideName(side) && GetField(options, "|", 1) == "1";
}

}  // namespace

// Instances form a stack: each one saves the innermost one and makes itself current. Its lookups
// start empty because held_ is not copied from the outer one.
HeldColumnBlocks::HeldColumnBlocks() : outer_(heldBlocks) {
    heldBlocks = this;
}

HeldColumnBlocks::~HeldColumnBlocks() {
    // Restores the outer instance, so nested instances must end in reverse order of creation.
    heldBlocks = outer_;
}

const ColumnBlockBases* HeldColumnBlocks::block(Army side, std::string_view map) {
    Held& held = held_[side == Army::Axis ? 0 : 1];
    // The lookup is redone only when the asked map changes. A null result is cached too, since
    // looked tells "not found" apart from "not yet looked".
    if (!held.looked || held.map != map) held = {true, std::string(map), FindBlock(side, map)};
    return held.block;
}

ColumnChoice CurrentColumnChoice(Army side, std::string_view nation) {
    const PacificAirbaseSV& bases = pacificAirbaseSV();
    // Reads the current map, the plane list of the quick-mission window, and each variable base's
    // owner and options at the moment of the call.
    return {CurrentMap(),
            nation,
            app().form<fmQuickMis>().cboPlaneLists.text(),
            {BaseTakesPart(side, mainSV().CurBase1, bases.MVBBase1Props),
             BaseTakesPart(side, mainSV().CurBase2, bases.MVBBase2Props)}};
}

std::vector<BaseColumn> BaseColumns(Army side, const ColumnChoice& choice) {
    std::vector<BaseColumn> columns;
    const ColumnBlockBases* block = BlockFor(side, choice.map);
    if (!block) return columns;
    const std::vector<const BaseColumnSet*> bases = BasesTakingPart(*block, choice);
    // The first pass sums the counts of the bases taking part, so the vector is reserved once
    // before filling.
    std::size_t count = 0;
    for (const BaseColumnSet* base : bases)
        count += std::size_t(base->count);
    columns.reserve(count);
    for (const BaseColumnSet* base : bases) {
        // The nation test picks one of the base's two lists. On ByPlaneListAndNation blocks both
        // lists are empty and are never indexed.
        const VehicleClasses classes = NationBranch(side, choice.nation) ? base->nationClasses : base->otherClasses;
        const TargetColumnRoadTable roads = base->roads();
        for (int k = 0; k < base->count; ++k) {
            const int chief = base->firstChief + k;
            const std::string_view vehicleClass = block->choice == ClassChoice::ByPlaneListAndNation
                                                      ? PacificIslandClass(choice)
                                                      : classes[k].view();
            // hasRoad is looked up in the same base's road table. A chief with no section is still
            // returned, but with hasRoad false.
            columns.push_back({chief, vehicleClass, HasSection(roads, chief)});
        }
    }
    return columns;
}

namespace {

// Hands the parts of the column's chief line to `take`.
template <typename Take>
void JoinChiefLine(Army side, const BaseColumn& column, Take take) {
    const ChiefDigits digits(column.chief);
    // For Axis chief 10 of class JapanCarsColumnB, the parts join to "  10_Chief
    // Vehicles.JapanCarsColumnB " followed by ArmyDigit(Axis).
    take({"  ", digits.view(), "_Chief Vehicles.", column.vehicleClass, " ", ArmyDigit(side)});
}

}  // namespace

std::string BaseColumnChiefLine(Army side, const BaseColumn& column) {
    std::string line;
    // Concatenates the parts in order into one string.
    JoinChiefLine(side, column, [&line](std::initializer_list<std::string_view> parts) {
        for (std::string_view part : parts) line += part;
    });
    return line;
}

void AppendBaseColumnChiefs(ui::ItemList& missionLineStore, Army side, const ColumnChoice& choice) {
    // Only columns whose road section exists get a chief line. Each line is handed to addJoined as
    // parts, without building a string first.
    for (const BaseColumn& column : BaseColumns(side, choice))
        if (column.hasRoad)
            JoinChiefLine(side, column, [&missionLineStore](std::initializer_list<std::string_view> parts) {
                missionLineStore.addJoined(parts);
            });
}

// Writes each taking-part base's whole road table, in the same base order as the chief lines.
// Callers should give both writers the same choice so that lines and roads match.
void AppendBaseColumnRoads(ui::ItemList& missionLineStore, Army side, const ColumnChoice& choice) {
    const ColumnBlockBases* block = BlockFor(side, choice.map);
    if (!block) return;
    for (const BaseColumnSet* base : BasesTakingPart(*block, choice))
        AppendRoadTable(missionLineStore, base->roads());
}

void AddAxisBaseChiefs(const std::string& army) {
    // The army text serves only as the nation for the class choice; the lines go to the
    // quick-mission file list.
    AppendBaseColumnChiefs(app().form<fmQuickMis>().lstQuickMisFile, Army::Axis, CurrentColumnChoice(Army::Axis, army));
}

void AddAxisBaseChiefRoads(const std::string& army) {
    AppendBaseColumnRoads(app().form<fmQuickMis>().lstQuickMisFile, Army::Axis, CurrentColumnChoice(Army::Axis, army));
}

void AddAlliedBaseChiefs(const std::string& army) {
    AppendBaseColumnChiefs(app().form<fmQuickMis>().lstQuickMisFile, Army::Allied,
                           CurrentColumnChoice(Army::Allied, army));
}

void AddAlliedBaseChiefRoads(const std::string& army) {
    AppendBaseColumnRoads(app().form<fmQuickMis>().lstQuickMisFile, Army::Allied,
                          CurrentColumnChoice(Army::Allied, army));
}

}  // namespace sortiva
