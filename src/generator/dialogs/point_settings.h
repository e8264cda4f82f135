#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sortiva {

struct PointSettingTexts;

// The choices of the point settings dialog's boxes, in list order: altitudes in metres (there is no
// 4500) and speeds from 200 to 550 in steps of 25.
inline constexpr std::array<std::string_view, 23> PointAltitudeChoices{
    "100",  "200",  "300",  "400",  "500",  "600",  "700",  "800",  "900",  "1000", "1200", "1500",
    "2000", "2500", "3000", "3500", "4000", "5000", "6000", "7000", "8000", "9000", "10000"};
inline constexpr std::array<std::string_view, 15> PointSpeedChoices{
    "200", "225", "250", "275", "300", "325", "350", "375", "400", "425", "450", "475", "500", "525", "550"};

// The range Apply accepts for every altitude, and for every speed (a whole number that its 3-character
// column holds as typed).
inline constexpr double LowestPointAltitude = 100, HighestPointAltitude = 11000;
inline constexpr double LowestPointSpeed = 1, HighestPointSpeed = 999;

// The key filter of an altitude box holding `text`: digits while the text is shorter than 5 characters,
// backspace always, a blank kept; any other key is discarded (set to 0).
void FilterAltitudeKey(const std::string& text, int& keyAscii);

// A field of the dialog: the altitude or the speed of group 1 to 4.
struct PointSettingField {
    enum class Kind { Altitude, Speed };
    Kind kind;
    int group;
    bool operator==(const PointSettingField&) const = default;
};

// The first field Apply refuses, altitudes of groups 1 to 4 before speeds: a field is taken when the number
// its text begins with (blanks skipped) lies in the field's range and its column in the record stored from
// the texts reads as that same number (nothing is cut away). None when all eight are taken.
std::optional<PointSettingField> RefusedPointSetting(const PointSettingTexts& texts);

// The warning of a refused field: title and text in the interface language.
struct PointSettingWarning {
    std::string title;
    std::string text;
};
PointSettingWarning RefusalWarning(const PointSettingField& field);

}  // namespace sortiva
