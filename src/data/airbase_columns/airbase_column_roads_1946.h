// Written by tools/roads/make_roads.py --airbase-columns from tools/roads/airbase_columns_1946.profile.
// Change the profile and run it again rather than editing this file.

#pragma once

#include "targets/chief_road_section.h"

namespace sortiva {

// The road sections of the airbase vehicle columns on the 1946 and add-on maps and on the two-base maps:
// one table per map block and side (on a two-base map one per base, shared by both sides where
// both have it), its sections in their order, each line as the mission holds it.
TargetColumnRoadTable AxisBaseRoadsBurma();  // Burma
TargetColumnRoadTable AxisBaseRoadsItalyFiction();  // Italy (Fiction)
TargetColumnRoadTable AxisBaseRoadsNorway();  // Norway Winter
TargetColumnRoadTable AxisBaseRoadsDesertOnline();  // Desert Online
TargetColumnRoadTable AxisBaseRoadsMto();  // M.T.O
TargetColumnRoadTable AxisBaseRoadsKiev();  // Kiev
TargetColumnRoadTable AxisBaseRoadsManchuria();  // Manchuria
TargetColumnRoadTable AxisBaseRoadsMalta();  // Malta
TargetColumnRoadTable AxisBaseRoadsSardegna();  // Sardegna
TargetColumnRoadTable AxisBaseRoadsSlovakia();  // Slovakia Winter
TargetColumnRoadTable AxisBaseRoadsBessarabia();  // Bessarabia
TargetColumnRoadTable AxisBaseRoadsMurmansk();  // Murmansk Winter
TargetColumnRoadTable AxisBaseRoadsSingapore();  // Singapore
TargetColumnRoadTable AlliedBaseRoadsBurma();  // Burma
TargetColumnRoadTable AlliedBaseRoadsItalyFiction();  // Italy (Fiction)
TargetColumnRoadTable AlliedBaseRoadsNorway();  // Norway Winter
TargetColumnRoadTable AlliedBaseRoadsDesertOnline();  // Desert Online
TargetColumnRoadTable AlliedBaseRoadsMto();  // M.T.O
TargetColumnRoadTable AlliedBaseRoadsKiev();  // Kiev
TargetColumnRoadTable AlliedBaseRoadsManchuria();  // Manchuria
TargetColumnRoadTable AlliedBaseRoadsMalta();  // Malta
TargetColumnRoadTable AlliedBaseRoadsSardegna();  // Sardegna
TargetColumnRoadTable AlliedBaseRoadsSlovakia();  // Slovakia Winter
TargetColumnRoadTable AlliedBaseRoadsBessarabia();  // Bessarabia
TargetColumnRoadTable AlliedBaseRoadsMurmansk();  // Murmansk Winter
TargetColumnRoadTable AlliedBaseRoadsSingapore();  // Singapore
TargetColumnRoadTable TwoBaseRoadsSlot1944Base1();  // The Slot 1944 base 1
TargetColumnRoadTable TwoBaseRoadsSlot1944Base2();  // The Slot 1944 base 2
TargetColumnRoadTable TwoBaseRoadsNewGuineaBase1();  // New Guinea base 1
TargetColumnRoadTable TwoBaseRoadsNewGuineaBase2();  // New Guinea base 2
TargetColumnRoadTable TwoBaseRoadsSakishimaBase1();  // Sakishima base 1
TargetColumnRoadTable TwoBaseRoadsSakishimaBase2();  // Sakishima base 2
TargetColumnRoadTable TwoBaseRoadsOkinawaBase1();  // Okinawa base 1
TargetColumnRoadTable TwoBaseRoadsOkinawaBase2();  // Okinawa base 2
TargetColumnRoadTable AlliedBaseRoadsKyushuBase1();  // Kyushu base 1
TargetColumnRoadTable AlliedBaseRoadsKyushuBase2();  // Kyushu base 2

}  // namespace sortiva
