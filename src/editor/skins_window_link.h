#pragma once

#include <string>

namespace sortiva {

class fmFlightOptions;

// What the All Flights dialog asks of the editor's skins window (fmSkins), the window of the skins and
// markings in which the skins of a flight's four planes are chosen.

// Opens the skins window (skins/fmSkins.h) for a flight, owned by the All Flights dialog, or fills it
// again when it is open: titled "Select Desired " and the aircraft and " Skin", its file list on the
// aircraft's skin folder with its first file chosen, its planes showing the flight's skin and markings
// lines (ReadGroupSkins of flight_skins.h), One Skin For All when the four lines name one file (or none)
// and Individual Skins otherwise; its Apply writes them (WriteGroupSkins).
void ShowSkinsWindow(fmFlightOptions& owner, const std::string& aircraft, const std::string& group);

// Whether the skins window is shown.
bool SkinsWindowShown();

}  // namespace sortiva
