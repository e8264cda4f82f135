#pragma once

#include <optional>
#include <string>

#include "generator/side.h"

namespace sortiva {

// The rate-of-fire code of an entry of the fleet editor's rate-of-fire list: "Normal" 1, "Slow" 33,
// "Very Slow" 66, "Extremely Slow" 100; none for no entry. The entry of a code; none for another code.
std::optional<int> RateOfFireCode(int index);
std::optional<int> RateOfFireIndex(int code);

// What the fleet editor sets for the fleet it shows: Carrier or Airbase for the landing and the take-off,
// the speed box's text (km/h) and the rate-of-fire entry (-1 for none).
struct FleetSettings {
    bool carrierLanding = false;
    bool carrierTakeOff = false;
    std::string speedText;
    int rateOfFire = -1;
};

// Writes the settings into the side's variables: the three landing kinds "Carrier" or "Base" (with
// "Base" also the landing base of a two-base map: the base the side owns when the two bases have
// different owners, otherwise base 1 for the player and base 2 for the AI; with "Carrier" the base stays),
// the same for the take-off, the fleet's speed (the number at the start of the text, rounded to a whole
// number; 0 for an empty text) and its rate-of-fire code (kept without an entry).
void ApplyFleetSettings(Side side, const FleetSettings& settings);

// The speed box: whether a typed character is kept (a digit or Backspace), and the text once a key is
// released (above 63 it becomes "63").
bool IsSpeedKey(int keyAscii);
std::string LimitedFleetSpeed(const std::string& text);

}  // namespace sortiva
