#pragma once

#include <string>
#include <string_view>

#include "generator/side.h"
#include "shell/maps.h"
#include "ui/item_list.h"

namespace sortiva {

// The building blocks of a flight group's section in the mission: the wing section with the group's
// aircraft settings, the header of its waypoint section, its waypoint lines and their target fields, and
// the landing lines that close it. Every flight-group writer appends its group through these, so all
// groups share one layout. Every value arrives as text; nothing here formats a number of its own.

// The kinds of a waypoint line, each with the line's two leading blanks and the blank after the kind.
inline constexpr std::string_view NormFly = "  NORMFLY ";
inline constexpr std::string_view GroundAttack = "  GATTACK ";

// What the wing section says of a group.
// The texts where they lie; they outlast the section's writing.
struct FlightGroupWing {
    std::string_view id;         // the group's Flight Group ID
    std::string_view planes;     // "1" to "4"
    std::string_view skill;      // "0" to "3"
    std::string_view classCode;  // the aircraft's class code
    std::string_view fuel;       // "10" to "100"
    std::string_view weapons;    // the loadout name
};

// Appends the wing section: "[id]", Planes, Skill, the skin lines, the markings lines, Class, Fuel and
// weapons. `skinList` is the group's Group Skin List (items 0 to 3 the markings of planes 1 to 4, "True"
// or "False"; items 4 to 7 their skin files or "default"); a plane gets a skin line when its skin is
// neither "default" nor missing, and a markings line when its markings are "False". Without a skin list
// the section has neither.
void AppendWingSection(ui::ItemList& store, const FlightGroupWing& wing, const ui::ItemList* skinList);

// Appends the header of the group's waypoint section, "[id_Way]".
void AppendWaypointHeader(ui::ItemList& store, std::string_view id);

// Appends a waypoint line: the kind, the point, one blank, the altitude, one blank, the speed, then the
// target field as it stands (each field brings its own leading blank; none ends the line with the speed).
void AppendWaypointLine(ui::ItemList& store, std::string_view kind, std::string_view point,
                        std::string_view altitude, std::string_view speed, std::string_view field = {});
// The same line whose field is AirTargetField(airTarget), joined in place.
void AppendWaypointLineToAirTarget(ui::ItemList& store, std::string_view kind, std::string_view point,
                                   std::string_view altitude, std::string_view speed, std::string_view airTarget);

// A writer's air target, prepared once before it writes: " 0" appended to a target that is not blank,
// a blank one emptied.
void PrepareAirTarget(std::string& target);

// Target fields of a waypoint line.
// The prepared air target after one blank; with no target the line ends with that blank.
std::string AirTargetField(std::string_view airTarget);
// A target column or target ship: one blank, the chief's name ("20_Chief"), " 0". An empty name still
// gives the two blanks and the "0".
std::string ChiefTargetField(std::string_view chief);
// A stationary object: " 73_Static 0" for object 73.
std::string StaticTargetField(int staticId);

// The landing on the lead ship of the group's own fleet: "  LANDING ", the fleet's first point, " 0 0 ",
// the lead ship's chief (100 for the Allied fleet, 110 for the Axis fleet) and " 0".
std::string CarrierLandingLine(std::string_view fleetPoint, Army army);

// The fixed water point where a seaplane group of number 1 to 4 ends its flight on the Pacific maps
// (`SeaplaneWaterMaps`), in place of a landing line; the empty text for another group number.
inline constexpr MapGroup SeaplaneWaterMaps{216, 217};  // Pacific, Pacific (Reduced Palms)
std::string_view SeaplaneWaterPoint(int group, Army army);

}  // namespace sortiva
