// Written by tools/roads/make_roads.py --airbase-columns from tools/roads/airbase_columns_earlier.profile.
// Change the profile and run it again rather than editing this file.

#pragma once

#include "targets/chief_road_section.h"

namespace sortiva {

// The road sections of the airbase vehicle columns on the maps of the earlier editions: one table
// per map block and side, its sections in ascending chief order, each line as the mission holds it.
TargetColumnRoadTable AxisBaseRoadsPacific();  // Pacific
TargetColumnRoadTable AxisBaseRoadsDarwin();  // Darwin
TargetColumnRoadTable AxisBaseRoadsMalvinas();  // Malvinas/Falklands
TargetColumnRoadTable AxisBaseRoadsChannelKt();  // Channel - kt
TargetColumnRoadTable AxisBaseRoadsBerlin();  // Berlin
TargetColumnRoadTable AxisBaseRoadsCrimea();  // Crimea
TargetColumnRoadTable AxisBaseRoadsGulfOfFinland();  // Gulf of Finland
TargetColumnRoadTable AxisBaseRoadsKuban();  // Kuban
TargetColumnRoadTable AxisBaseRoadsMoscow();  // Moscow Winter
TargetColumnRoadTable AxisBaseRoadsArdennes();  // Ardennes Winter
TargetColumnRoadTable AxisBaseRoadsNormandy();  // Normandy
TargetColumnRoadTable AxisBaseRoadsConcentricIslands();  // Online Concentric Islands
TargetColumnRoadTable AxisBaseRoadsOnline3();  // Online 3
TargetColumnRoadTable AxisBaseRoadsStalingrad();  // Stalingrad Summer
TargetColumnRoadTable AxisBaseRoadsSmolensk();  // Smolensk
TargetColumnRoadTable AxisBaseRoadsDesert();  // Desert
TargetColumnRoadTable AxisBaseRoadsWakeIsland();  // Wake Island
TargetColumnRoadTable AxisBaseRoadsPalau();  // Palau
TargetColumnRoadTable AxisBaseRoadsMidway();  // Midway
TargetColumnRoadTable AxisBaseRoadsTarawa();  // Tarawa
TargetColumnRoadTable AxisBaseRoadsGuadalcanal();  // Guadalcanal
TargetColumnRoadTable AlliedBaseRoadsPacific();  // Pacific
TargetColumnRoadTable AlliedBaseRoadsDarwin();  // Darwin
TargetColumnRoadTable AlliedBaseRoadsMalvinas();  // Malvinas/Falklands
TargetColumnRoadTable AlliedBaseRoadsChannelKt();  // Channel - kt
TargetColumnRoadTable AlliedBaseRoadsBerlin();  // Berlin
TargetColumnRoadTable AlliedBaseRoadsCrimea();  // Crimea
TargetColumnRoadTable AlliedBaseRoadsGulfOfFinland();  // Gulf of Finland
TargetColumnRoadTable AlliedBaseRoadsKuban();  // Kuban
TargetColumnRoadTable AlliedBaseRoadsMoscow();  // Moscow Winter
TargetColumnRoadTable AlliedBaseRoadsNormandy();  // Normandy
TargetColumnRoadTable AlliedBaseRoadsNormandyBritBase();  // Normandy January (Brit Base)
TargetColumnRoadTable AlliedBaseRoadsArdennes();  // Ardennes Winter
TargetColumnRoadTable AlliedBaseRoadsConcentricIslands();  // Online Concentric Islands
TargetColumnRoadTable AlliedBaseRoadsOnline3();  // Online 3
TargetColumnRoadTable AlliedBaseRoadsStalingrad();  // Stalingrad Summer
TargetColumnRoadTable AlliedBaseRoadsSmolensk();  // Smolensk
TargetColumnRoadTable AlliedBaseRoadsDesert();  // Desert
TargetColumnRoadTable AlliedBaseRoadsWakeIsland();  // Wake Island
TargetColumnRoadTable AlliedBaseRoadsPalau();  // Palau
TargetColumnRoadTable AlliedBaseRoadsMidway();  // Midway
TargetColumnRoadTable AlliedBaseRoadsTarawa();  // Tarawa
TargetColumnRoadTable AlliedBaseRoadsGuadalcanal();  // Guadalcanal

}  // namespace sortiva
