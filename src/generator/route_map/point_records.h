#pragma once

#include <string>

#include "generator/side.h"

namespace sortiva {

class fmQuickMis;

// The settings of a side's groups that a new point of a Multiple Waypoints route takes: the lead's cruise
// altitude, whether the advanced options are used, group 4's height above the lead without them, and
// with them the height caption ("300 metres"), whether groups 2 and 3 fly at that height, and the speed.
struct PointRecordSettings {
    std::string leadAltitude;
    bool advanced = false;
    std::string aboveLead;
    std::string heightCaption;
    bool group2High = false;
    bool group3High = false;
    std::string speed;
};

// The side's settings as the quick-mission window and its advanced options hold them now.
PointRecordSettings SidePointRecordSettings(fmQuickMis& window, Side side);

// The altitudes of groups 1 to 4 in four columns of 5 characters (20 in all), and their speeds in four
// columns of 3 (12 in all); each column left-aligned, padded with blanks or cut.
std::string PointAltitudeRecord(const PointRecordSettings& settings);
std::string PointSpeedRecord(const PointRecordSettings& settings);

}  // namespace sortiva
