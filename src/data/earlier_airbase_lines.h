/*
 * Declares one accessor per side and earlier map, each returning the AirbaseLines that
 * earlier_airbase_tables.cpp pairs with that map's plane classes. The Axis and Allied lists follow
 * the same map order, and only the Allied side has a second Normandy table.
 */
#pragma once

#include "data/airbase_lines.h"

namespace sortiva {

// The lines of the airbase tables of the earlier maps, one accessor per table.

const AirbaseLines& AxisPacificBaseLines();
const AirbaseLines& AxisArdennesBaseLines();
const AirbaseLines& AxisBerlinBaseLines();
const AirbaseLines& AxisCrimeaBaseLines();
const AirbaseLines& AxisGulfOfFinlandBaseLines();
const AirbaseLines& AxisKubanBaseLines();
const AirbaseLines& AxisMoscowBaseLines();
const AirbaseLines& AxisNormandyBaseLines();
const AirbaseLines& AxisConcentricIslandsBaseLines();
const AirbaseLines& AxisOnline3BaseLines();
const AirbaseLines& AxisStalingradBaseLines();
const AirbaseLines& AxisSmolenskBaseLines();
const AirbaseLines& AxisDesertBaseLines();

const AirbaseLines& AlliedPacificBaseLines();
const AirbaseLines& AlliedArdennesBaseLines();
const AirbaseLines& AlliedBerlinBaseLines();
const AirbaseLines& AlliedCrimeaBaseLines();
const AirbaseLines& AlliedGulfOfFinlandBaseLines();
const AirbaseLines& AlliedKubanBaseLines();
const AirbaseLines& AlliedMoscowBaseLines();
const AirbaseLines& AlliedNormandyBaseLines();
// PopulateAlliedNormandyBritBase pairs these lines with the same classes as the first Normandy
// table.
const AirbaseLines& AlliedNormandyBritBaseLines();
const AirbaseLines& AlliedConcentricIslandsBaseLines();
const AirbaseLines& AlliedOnline3BaseLines();
const AirbaseLines& AlliedStalingradBaseLines();
const AirbaseLines& AlliedSmolenskBaseLines();
const AirbaseLines& AlliedDesertBaseLines();

}  // namespace sortiva
