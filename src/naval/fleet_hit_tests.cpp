/*
 * Hit tests for the fleet editor, where every box check goes through StrictlyWithin, so borders
 * miss. ShipPlaces parses fleet entries into class and position, ShipUnderIcon walks them with
 * HitsShip, and LinkEndX and KeptInside place links and drops.
 */
#include "naval/fleet_hit_tests.h"

#include <algorithm>

#include "core/numbers.h"
#include "naval/carrier_groups.h"
#include "shell/shared_routines.h"

namespace sortiva {
namespace {

// Half sizes of the ship boxes; twice these give the 1460 by 320 and 1160 by 260 boxes.
constexpr float CarrierHalfWidth = 730, CarrierHalfHeight = 160;
constexpr float ShipHalfWidth = 580, ShipHalfHeight = 130;
constexpr float LinkShift = 600;

bool StrictlyWithin(float value, float low, float high) {
    return low < value && value < high;
}

}  // namespace

bool HitsGroupIcon(float left, float top, float x, float y) {
    return StrictlyWithin(x, left, left + GroupIconSize) && StrictlyWithin(y, top, top + GroupIconSize);
}

bool HitsShip(bool carrier, float shipX, float shipY, float x, float y) {
    const float halfWidth = carrier ? CarrierHalfWidth : ShipHalfWidth;
    const float halfHeight = carrier ? CarrierHalfHeight : ShipHalfHeight;
    return StrictlyWithin(x, shipX - halfWidth, shipX + halfWidth) &&
           StrictlyWithin(y, shipY - halfHeight, shipY + halfHeight);
}

bool HitsLeadShipArea(float x, float y) {
    // The box is 8570 ± 730 by 4880 ± 160, the carrier half sizes around the lead ship's place.
    return StrictlyWithin(x, 7840, 9300) && StrictlyWithin(y, 4720, 5040);
}

float EntryNumber(const std::string& entry, int field) {
    return float(core::valueOf(GetField(entry, " ", field)));
}

std::vector<ShipPlace> ShipPlaces(const std::vector<std::string>& fleet) {
    std::vector<ShipPlace> places;
    places.reserve(fleet.size());
    for (const std::string& entry : fleet)
        places.push_back({GetField(entry, " ", 1), EntryNumber(entry, 2), EntryNumber(entry, 3)});
    return places;
}

std::optional<int> ShipUnderIcon(const std::vector<ShipPlace>& fleet, bool ownGroup, float cx, float cy) {
    for (std::size_t i = 0; i < fleet.size(); ++i) {
        const bool carrier = IsCarrierClass(fleet[i].code);
        // A group of the fleet's own side never matches a non-carrier, so it can only settle on a
        // carrier's box even where an escort's box also holds the centre.
        if (ownGroup && !carrier) continue;
        if (HitsShip(carrier, fleet[i].x, fleet[i].y, cx, cy)) return int(i);
    }
    return std::nullopt;
}

float LinkEndX(float shipX, bool carrier, bool ownGroup) {
    if (!carrier) return shipX;
    return ownGroup ? shipX + LinkShift : shipX - LinkShift;
}

float KeptInside(float value, float limit) {
    // E.g. -40 becomes 0, and limit + 10 becomes limit.
    return std::clamp(value, 0.0f, limit);
}

}  // namespace sortiva
