#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sortiva {

// Where the pointer meets the fleet editor's ships and flight-group icons, in the water picture's units.
// Every box is strict: a point on its border is outside.

// A group icon is painted 580 units square from its top-left corner.
constexpr float GroupIconSize = 580;
// The lead ship's place, fixed whatever its class: a right press inside this box picks it.
constexpr float LeadShipX = 8570, LeadShipY = 4880;

// Whether (x, y) lies on the icon whose top-left corner is (left, top).
bool HitsGroupIcon(float left, float top, float x, float y);
// Whether (x, y) lies on a ship centred at (shipX, shipY): the carrier box (1460 by 320) or the box of any
// other ship (1160 by 260).
bool HitsShip(bool carrier, float shipX, float shipY, float x, float y);
// Whether (x, y) lies in the lead ship's box around its fixed place.
bool HitsLeadShipArea(float x, float y);

// Field `field` of a ship or icon entry (fields separated by single blanks) read as a number.
float EntryNumber(const std::string& entry, int field);

// One ship of the fleet shown as the hit tests see it.
struct ShipPlace {
    std::string code;
    float x = 0, y = 0;
};
// The ships of a fleet list (class, x, y of each Naval Ship Entry), in list order.
std::vector<ShipPlace> ShipPlaces(const std::vector<std::string>& fleet);

// The ship a dragged group icon centred at (cx, cy) touches: the first in fleet order from the lead ship
// whose box holds the centre. A group of the fleet's own side looks at carriers only; a group attacking
// the fleet at every ship.
std::optional<int> ShipUnderIcon(const std::vector<ShipPlace>& fleet, bool ownGroup, float cx, float cy);

// Where the link of a group to its ship ends: 600 units right of a carrier's centre for a group of the
// fleet's side, 600 units left of it for an attacking group; the centre of any other ship.
float LinkEndX(float shipX, bool carrier, bool ownGroup);

// A dropped ship or icon stays where it can be picked again: its point is brought to the nearest point of
// the picture's area (0 to width, 0 to height).
float KeptInside(float value, float limit);

}  // namespace sortiva
