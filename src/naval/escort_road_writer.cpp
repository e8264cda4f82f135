/*
 * Writes an escort ship's road beside its lead ship's road into a store list: a chief header, then
 * one line per lead point, with the ends given by the caller and each waypoint between moved
 * sideways by the offset geometry. An EscortRoadStyle fixes the header's army digit and the speed
 * text; OwnEscortRoadStyle serves the escort-value writers, FixedEscortRoadStyle the fixed-number
 * ones. The string writers read the lead route first and then hand it to WriteEscortRoad, which
 * callers holding an already read route call directly.
 */
#include "naval/escort_road_writer.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/numbers.h"
#include "generator/offset_geometry/offset_geometry.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "ui/item_list.h"

namespace sortiva {
namespace {

// The lead's points read as map points, for a road of three points or more.
LeadRoute ReadLeadRoute(const ui::ItemList& leadRoute) {
    LeadRoute read;
    // A road of two points or fewer has no waypoints between its ends, so it is left unread;
    // WriteEscortRoad then never asks it for an offset point.
    if (leadRoute.listCount() <= 2) return read;
    read.reserve(leadRoute.listCount());
    for (int i = 0; i < leadRoute.listCount(); ++i)
        read.add(leadRoute.list(i));
    return read;
}

std::int16_t FleetSpeed(Side fleet) {
    // The speed field of whichever fleet is asked for, player or AI.
    return fleet == Side::Player ? mainSV().PlyrFleetSpeed : mainSV().AIFleetSpeed;
}

// "[10k_Chief_Road]" or "[11k_Chief_Road]", in `buffer`.
std::string_view RoadHeader(std::array<char, 32>& buffer, Army fleetArmy, int escortNumber) {
    constexpr std::string_view kEnd = "_Chief_Road]";
    char* out = buffer.data();
    *out++ = '[';
    *out++ = '1';
    *out++ = fleetArmy == Army::Allied ? '0' : '1';
    // The bound leaves room for kEnd, so the copy stays inside the buffer. Example: Allied, escort
    // 3 gives "[1", "0", "3" and then kEnd, which is "[103_Chief_Road]".
    out = std::to_chars(out, buffer.data() + buffer.size() - kEnd.size(), escortNumber).ptr;
    out = std::copy(kEnd.begin(), kEnd.end(), out);
    return {buffer.data(), std::size_t(out - buffer.data())};
}

void WriteStringEscortRoad(const EscortRoadStyle& style, int escortNumber, OffsetSide side,
                           const ui::ItemList& leadRoute, const std::string& first, const std::string& last,
                           double d, ui::ItemList& store) {
    // Reads the lead route here because these callers have no read copy of it.
    WriteEscortRoad(style, escortNumber, side, leadRoute, ReadLeadRoute(leadRoute), first, last, d, store);
}

}  // namespace

EscortRoadStyle OwnEscortRoadStyle(Side fleet, Army playerArmy) {
    // The AI fleet takes the army the player does not fly for. Dividing by 3.6 turns the speed
    // into metres per second, which is then rounded to four decimals: 30 gives 8.3333.
    return {fleet == Side::Player ? playerArmy : OtherArmy(playerArmy),
            core::numberText(core::roundToDecimals(FleetSpeed(fleet) / 3.6, 4))};
}

EscortRoadStyle FixedEscortRoadStyle(const ui::ItemList& leadRoute) {
    // The player's fleet by its route list's name, named as the Allied fleet whichever side the player is.
    const Side fleet = leadRoute.listName() == "lstNavalPnts" ? Side::Player : Side::AI;
    // Unlike OwnEscortRoadStyle, this speed is not rounded.
    return {fleet == Side::Player ? Army::Allied : Army::Axis, core::numberText(FleetSpeed(fleet) / 3.6)};
}

void WriteEscortRoad(const EscortRoadStyle& style, int escortNumber, OffsetSide side,
                     const ui::ItemList& leadRoute, const LeadRoute& read, std::string_view first,
                     std::string_view last, double d, ui::ItemList& store) {
    const int n = leadRoute.listCount();
    // An empty lead road writes nothing, not even the header.
    if (n == 0) return;
    const OffsetFamily family =
        side == OffsetSide::Right ? OffsetFamily::Plyr2Points : OffsetFamily::Plyr3Points;
    std::array<char, 32> header;
    store.addText(RoadHeader(header, style.fleetArmy, escortNumber));
    for (int i = 0; i < n; ++i) {
        // For a one-point road, i is both 0 and n - 1; only this branch runs, so the road gets
        // just its first line.
        if (i == 0) {
            store.addJoined({"  ", first, " 120.00 0 2 ", style.speed});
        } else if (i == n - 1) {
            // The last line has no key fields: it is the second point of the line before it.
            store.addJoined({"  ", last, " 120.00"});
        } else {
            // A waypoint the geometry cannot move (no sideways distance, say) keeps the lead's point.
            const std::string* moved = read.GetOffsetPnt(i, d, family);
            store.addJoined({"  ", moved ? *moved : leadRoute.list(i), " 120.00 0 2 ", style.speed});
        }
    }
}

void GetNavalRHPoints(const EscortShip& escort, const ui::ItemList& leadRoute, const std::string& first,
                      const std::string& last, double d, ui::ItemList& store) {
    // The player's army is looked up from Side::Player, and the escort's own number heads the
    // road.
    WriteStringEscortRoad(OwnEscortRoadStyle(escort.EscortTeam, ArmyOf(Side::Player)), escort.EscortIndex,
                          OffsetSide::Right, leadRoute, first, last, d, store);
}

void GetNavalLHPoints(const EscortShip& escort, const ui::ItemList& leadRoute, const std::string& first,
                      const std::string& last, double d, ui::ItemList& store) {
    WriteStringEscortRoad(OwnEscortRoadStyle(escort.EscortTeam, ArmyOf(Side::Player)), escort.EscortIndex,
                          OffsetSide::Left, leadRoute, first, last, d, store);
}

// The fixed writers map their names to escort numbers as 1 to 1, 3 to 2, 8 to 7 and 9 to 8.
void GetNaval1Points(const ui::ItemList& leadRoute, const std::string& first, const std::string& last, double d,
                     ui::ItemList& store) {
    WriteStringEscortRoad(FixedEscortRoadStyle(leadRoute), 1, OffsetSide::Right, leadRoute, first, last, d,
                          store);
}

void GetNaval3Points(const ui::ItemList& leadRoute, const std::string& first, const std::string& last, double d,
                     ui::ItemList& store) {
    WriteStringEscortRoad(FixedEscortRoadStyle(leadRoute), 2, OffsetSide::Right, leadRoute, first, last, d,
                          store);
}

void GetNaval8Points(const ui::ItemList& leadRoute, const std::string& first, const std::string& last, double d,
                     ui::ItemList& store) {
    WriteStringEscortRoad(FixedEscortRoadStyle(leadRoute), 7, OffsetSide::Left, leadRoute, first, last, d,
                          store);
}

void GetNaval9Points(const ui::ItemList& leadRoute, const std::string& first, const std::string& last, double d,
                     ui::ItemList& store) {
    WriteStringEscortRoad(FixedEscortRoadStyle(leadRoute), 8, OffsetSide::Left, leadRoute, first, last, d,
                          store);
}

}  // namespace sortiva
