// The take-off and landing lines of the current map's home airbases, for the mission writers.
#include "generator/flight_groups/takeoff_landing_lines.h"

#include <span>
#include <string>

#include "generator/flight_groups/takeoff_landing_table.h"
#include "shell/main_sv.h"
#include "shell/maps.h"

namespace sortiva {
namespace {

// The base pair's or the two bases' lines of the current map, for either kind of line. A line the map
// does not give keeps what the caller passed in.
struct LineColumns {
    // Member pointers into the two tables' rows, so that one SetBaseLines reads either the
    // take-off columns or the landing columns of whichever row the map has.
    WaypointLine BasePairLines::*axis;
    WaypointLine BasePairLines::*allied;
    WaypointLine TwoBaseLines::*base1;
    WaypointLine TwoBaseLines::*base2;
};

// The innermost HeldBaseLineRows still alive, or null when there is none; while it is null, every
// line request searches the tables again.
HeldBaseLineRows* heldRows = nullptr;

// The current map's row of a table; none when it has none.
template <class Row>
const Row* MapRow(std::span<const Row> table) {
    // Compares each row's display name with the current map and returns the first match; it
    // returns null when no row matches, including on an empty table.
    const std::string& map = CurrentMap();
    for (const Row& row : table)
        if (MapDisplayName(row.map) == map) return &row;
    return nullptr;
}

HeldBaseLineRows::Rows MapRows() {
    HeldBaseLineRows::Rows rows;
    // The pair table is searched first, and the two-base table only when the pair table has no
    // row; a map listed in both gets only its pair lines.
    rows.pair = MapRow(BasePairTable());
    if (!rows.pair) rows.twoBases = MapRow(TwoBaseTable());
    return rows;
}

void SetBaseLines(const LineColumns& columns, std::string_view& axis, std::string_view& axis1,
                  std::string_view& axis2, std::string_view& allied, std::string_view& allied1,
                  std::string_view& allied2) {
    // The held rows are used when a holder is alive, so Create Mission searches the tables once
    // rather than once per line.
    const HeldBaseLineRows::Rows rows = heldRows ? heldRows->rows() : MapRows();
    if (const BasePairLines* row = rows.pair) {
        axis = row->*columns.axis;
        allied = row->*columns.allied;
    } else if (const TwoBaseLines* row = rows.twoBases) {
        // Each base's line goes to the side whose name equals the owner text, and any other owner
        // text leaves both outputs unchanged. Example: CurBase1 "Axis" and CurBase2 "Allied" set
        // axis1 from base 1 and allied2 from base 2, while axis2 and allied1 keep what the caller
        // passed.
        const std::string& owner1 = mainSV().CurBase1;
        const std::string& owner2 = mainSV().CurBase2;
        if (owner1 == "Axis") axis1 = row->*columns.base1;
        if (owner2 == "Axis") axis2 = row->*columns.base2;
        if (owner1 == "Allied") allied1 = row->*columns.base1;
        if (owner2 == "Allied") allied2 = row->*columns.base2;
    }
}

// The line of `base` from the six lines of the map.
std::string_view PickBaseLine(Army army, std::string_view base, std::string_view axis,
                              std::string_view axis1, std::string_view axis2, std::string_view allied,
                              std::string_view allied1, std::string_view allied2) {
    // Example: Army::Axis with "Base2" returns axis2; with an empty base it returns axis, the pair
    // line.
    const bool isAllied = army == Army::Allied;
    if (base.empty()) return isAllied ? allied : axis;
    if (base == "Base1") return isAllied ? allied1 : axis1;
    if (base == "Base2") return isAllied ? allied2 : axis2;
    return {};
}

}  // namespace

// Saves the previous innermost holder and takes its place; the destructor puts it back, so holders
// have to be destroyed in the reverse order of their creation.
HeldBaseLineRows::HeldBaseLineRows() : outer_(heldRows) {
    heldRows = this;
}

HeldBaseLineRows::~HeldBaseLineRows() {
    heldRows = outer_;
}

const HeldBaseLineRows::Rows& HeldBaseLineRows::rows() {
    // The search runs once, at the first call, and later calls return the cached rows.
    if (!found_) rows_ = MapRows();
    found_ = true;
    return rows_;
}

std::string_view BaseTakeOffLine(Army army, std::string_view base) {
    // All six views start empty, so a line the map does not give comes back as the empty text.
    std::string_view axis, axis1, axis2, allied, allied1, allied2;
    SetTakeOffPoints(axis, axis1, axis2, allied, allied1, allied2);
    return PickBaseLine(army, base, axis, axis1, axis2, allied, allied1, allied2);
}

std::string_view BaseLandingLine(Army army, std::string_view base) {
    std::string_view axis, axis1, axis2, allied, allied1, allied2;
    SetLandingPoints(axis, axis1, axis2, allied, allied1, allied2);
    return PickBaseLine(army, base, axis, axis1, axis2, allied, allied1, allied2);
}

void SetTakeOffPoints(std::string_view& AxisTOff, std::string_view& AxisTOff1, std::string_view& AxisTOff2,
                      std::string_view& AlliedTOff, std::string_view& AlliedTOff1,
                      std::string_view& AlliedTOff2) {
    // The take-off columns of both tables, in the order LineColumns declares them.
    SetBaseLines({&BasePairLines::axisTakeOff, &BasePairLines::alliedTakeOff, &TwoBaseLines::base1TakeOff,
                  &TwoBaseLines::base2TakeOff},
                 AxisTOff, AxisTOff1, AxisTOff2, AlliedTOff, AlliedTOff1, AlliedTOff2);
}

void SetLandingPoints(std::string_view& AxisLanding, std::string_view& AxisLanding1,
                      std::string_view& AxisLanding2, std::string_view& AlliedLanding,
                      std::string_view& AlliedLanding1, std::string_view& AlliedLanding2) {
    // The same as SetTakeOffPoints, but with the landing columns.
    SetBaseLines({&BasePairLines::axisLanding, &BasePairLines::alliedLanding, &TwoBaseLines::base1Landing,
                  &TwoBaseLines::base2Landing},
                 AxisLanding, AxisLanding1, AxisLanding2, AlliedLanding, AlliedLanding1, AlliedLanding2);
}

}  // namespace sortiva
