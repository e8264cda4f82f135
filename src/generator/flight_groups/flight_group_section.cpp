/*
 * Turns a group's settings, already given as text, into mission lines, one store item per
 * addJoined call, appended in call order. A group's lines therefore come out right only when a
 * caller appends its wing section, waypoint header, waypoint lines and landing line in that
 * sequence.
 */
#include "generator/flight_groups/flight_group_section.h"

#include "core/numbers.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

// The water points of the seaplane groups 1 to 4: Allied, then Axis.
constexpr std::string_view waterPoints[4][2] = {
    {"  NORMFLY 13787.31 19439.69 0 0", "  NORMFLY 37810.28 39461.91 0 0"},
    {"  NORMFLY 14158.20 20211.74 0 0", "  NORMFLY 38172.77 38944.07 0 0"},
    {"  NORMFLY 14855.30 19302.77 0 0", "  NORMFLY 37188.87 39410.13 0 0"},
    {"  NORMFLY 14351.17 19639.55 0 0", "  NORMFLY 37568.62 38944.07 0 0"},
};

}  // namespace

void AppendWingSection(ui::ItemList& store, const FlightGroupWing& wing, const ui::ItemList* skinList) {
    store.addJoined({"[", wing.id, "]"});
    store.addJoined({"  Planes ", wing.planes});
    store.addJoined({"  Skill ", wing.skill});
    if (skinList) {
        // A skin list cut short by an old parameter file names no skin: the plane keeps the default
        // one instead of getting a skin line without a file.
        constexpr std::string_view planeDigits[] = {"0", "1", "2", "3"};
        constexpr std::string_view defaultSkin = "default";
        constexpr std::string_view numberOff = "False";
        // Plane n reads item 4 + n; for example, plane 2 with "x.bmp" in item 6 writes "  skin2
        // x.bmp".
        for (int plane = 0; plane < 4; ++plane) {
            const std::string_view skin = skinList->list(4 + plane);
            if (skin != defaultSkin && !skin.empty())
                store.addJoined({"  skin", planeDigits[plane], " ", skin});
        }
        // All skin lines come before all markings lines; "False" in item 1 writes "  numberOn1 0
        // ", with a trailing blank.
        for (int plane = 0; plane < 4; ++plane)
            if (std::string_view(skinList->list(plane)) == numberOff)
                store.addJoined({"  numberOn", planeDigits[plane], " 0 "});
    }
    store.addJoined({"  Class air.", wing.classCode});
    store.addJoined({"  Fuel ", wing.fuel});
    store.addJoined({"  weapons ", wing.weapons});
}

void AppendWaypointHeader(ui::ItemList& store, std::string_view id) {
    store.addJoined({"[", id, "_Way]"});
}

void AppendWaypointLine(ui::ItemList& store, std::string_view kind, std::string_view point,
                        std::string_view altitude, std::string_view speed, std::string_view field) {
    // No blank goes before the point because the kind ends in its own blank: NormFly, "100 200",
    // "500" and "300" give "  NORMFLY 100 200 500 300".
    store.addJoined({kind, point, " ", altitude, " ", speed, field});
}

void AppendWaypointLineToAirTarget(ui::ItemList& store, std::string_view kind, std::string_view point,
                                   std::string_view altitude, std::string_view speed, std::string_view airTarget) {
    store.addJoined({kind, point, " ", altitude, " ", speed, " ", airTarget});
}

void PrepareAirTarget(std::string& target) {
    if (IsBlank(target))
        target.clear();
    else
        target += " 0";
}

std::string AirTargetField(std::string_view airTarget) {
    return Joined({" ", airTarget});
}

std::string ChiefTargetField(std::string_view chief) {
    return Joined({" ", chief, " 0"});
}

std::string StaticTargetField(int staticId) {
    return " " + core::numberText(staticId) + "_Static 0";
}

std::string CarrierLandingLine(std::string_view fleetPoint, Army army) {
    // For example, fleet point "500 600" with the Axis army gives "  LANDING 500 600 0 0 110_Chief
    // 0".
    return "  LANDING " + std::string(fleetPoint) + " 0 0 " + (army == Army::Allied ? "100" : "110") +
           "_Chief" + " 0";
}

std::string_view SeaplaneWaterPoint(int group, Army army) {
    // Checked first so that a group number such as 0 or 5 cannot index outside the four rows.
    if (group < 1 || group > 4) return {};
    // Column 0 holds the Allied point and column 1 the Axis point, so Axis group 3 reads
    // waterPoints[2][1].
    return waterPoints[group - 1][army == Army::Allied ? 0 : 1];
}

}  // namespace sortiva
