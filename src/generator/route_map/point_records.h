#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "generator/side.h"

namespace sortiva {

class fmQuickMis;

// The widths of a record's columns: four altitude columns of 5 characters, four speed columns of 3.
constexpr std::size_t AltitudeColumnWidth = 5;
constexpr std::size_t SpeedColumnWidth = 3;

// A text left-aligned in a column: padded with blanks or cut to the width.
std::string FitColumn(const std::string& text, std::size_t width);
// Column `group` (1 to 4) of a record, without its blanks; empty when the record is too short.
std::string RecordColumn(const std::string& record, int group, std::size_t width);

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

// The texts of a point's four altitudes and four speeds, groups 1 to 4.
struct PointSettingTexts {
    std::array<std::string, 4> altitudes;
    std::array<std::string, 4> speeds;
};

// The records of one point made from its eight texts as typed: the altitudes and the speeds of groups 1
// to 3 fitted to their columns, group 4's speed first read as a number and written back as its text.
std::string AltitudeRecordOf(const PointSettingTexts& texts);
std::string SpeedRecordOf(const PointSettingTexts& texts);
// The eight texts that a point's records hold.
PointSettingTexts PointSettingsOf(const std::string& altitudeRecord, const std::string& speedRecord);

}  // namespace sortiva
