#pragma once

#include <optional>
#include <string>

#include "generator/side.h"

namespace sortiva {

class fmQuickMis;

// The Airbase Options String of one base of a map with two variable bases: the options of the dialog
// fmVarAirbaseOpts in 18 fields joined by "|": 1 vehicles, 2 camera, 3 search lights, 4 anti-aircraft fire,
// 5 light, 6 heavy, 7 to 12 guns 1 to 6, 13 aircraft taking off (check boxes as "0" or "1"), 14 the number
// of traffic flights, 15 the planes of each, 16 their aircraft, 17 their weapons (the lists' texts), 18
// retain plane type ("0" or "1"). MVBBase1Props and MVBBase2Props hold the strings of base 1 and base 2;
// MVBEditBase (1 or 2) names the base the dialog edits.

// The string of the base the dialog edits; null when MVBEditBase names neither base.
std::string* EditedBaseProps();
// The side that owns the base the dialog edits (CurBase1 for base 1, CurBase2 for base 2); nothing when
// that owner is neither "Allied" nor "Axis", or MVBEditBase names neither base.
std::optional<Army> EditedBaseOwner();

// The dialog's options, in field order, stored as the edited base's string.
void SaveVarAirbaseOpts();
// The edited base's string put back into the dialog's boxes and quantity lists, in field order, so that
// each box's rule runs as it is set (fields 16 and 17 are the opener's); a blank string resets the dialog.
// A field a control does not take leaves the control at its reset value. While the sides have changed
// since (AllowResetTOffPlaneType), the owner's default aircraft replaces the one shown.
void LoadVarAirbaseOpts();
// Every box of the dialog cleared, one traffic flight of four planes; the aircraft and weapons stay.
void ResetVarAirbaseOpts();

// The route map's middle click over a base of a two-base map: the dialog centred on the map frame, named
// after the base and coloured for its owner, the owner's aircraft listed with the stored aircraft and
// weapons chosen (the owner's default aircraft when none is stored, when the lists lack it or when the
// sides have changed since), the rest of the string put back, and the dialog shown modally.
void OpenVarAirbaseOpts(fmQuickMis& window);

}  // namespace sortiva
