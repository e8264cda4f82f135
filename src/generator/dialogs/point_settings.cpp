/*
 * Holds the checks of the point settings dialog: a key filter for the altitude boxes, the search
 * for the first field Apply refuses, and that field's warning. A field is tested against its range
 * and against the record that AltitudeRecordOf or SpeedRecordOf builds from all eight texts. So a
 * value that its column in that record does not read back as the same number is refused.
 */
#include "generator/dialogs/point_settings.h"

#include "core/numbers.h"
#include "generator/route_map/point_records.h"
#include "shell/language.h"

namespace sortiva {
namespace {

constexpr int backspace = 8, blank = 32;
// Strings: "Group 1" .. "Group 4", group 4's own altitude text and title, the other fields' texts.
constexpr int firstGroupName = 310, group4AltitudeText = 889, altitudeTitle = 936;
constexpr int altitudeText = 1308, speedText = 1309, speedTitle = 1310;

// Whether a field's text reads as a number in range that its column in the stored record still reads as.
bool Taken(const std::string& text, const std::string& record, int group, std::size_t width, double lowest,
           double highest) {
    const double value = core::valueOf(text);
    return value >= lowest && value <= highest && core::valueOf(RecordColumn(record, group, width)) == value;
}

}  // namespace

void FilterAltitudeKey(const std::string& text, int& keyAscii) {
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (digit || keyAscii == backspace) {
        // Example: with "10000" already in the box a digit becomes 0 while backspace still passes;
        // with "1000" the digit is kept.
        if (text.size() >= 5 && keyAscii != backspace) keyAscii = 0;
    } else if (keyAscii != blank) {
        keyAscii = 0;
    }
}

std::optional<PointSettingField> RefusedPointSetting(const PointSettingTexts& texts) {
    const std::string altitudes = AltitudeRecordOf(texts), speeds = SpeedRecordOf(texts);
    for (int g = 1; g <= 4; ++g)
        if (!Taken(texts.altitudes[std::size_t(g - 1)], altitudes, g, AltitudeColumnWidth, LowestPointAltitude,
                   HighestPointAltitude))
            return PointSettingField{PointSettingField::Kind::Altitude, g};
    for (int g = 1; g <= 4; ++g)
        if (!Taken(texts.speeds[std::size_t(g - 1)], speeds, g, SpeedColumnWidth, LowestPointSpeed,
                   HighestPointSpeed))
            return PointSettingField{PointSettingField::Kind::Speed, g};
    return std::nullopt;
}

PointSettingWarning RefusalWarning(const PointSettingField& field) {
    // Group names are consecutive strings, so group 3 reads string 312; group 4's altitude warning
    // uses its own text, without the name.
    const std::string group = UIString(firstGroupName + field.group - 1);
    if (field.kind == PointSettingField::Kind::Speed) return {UIString(speedTitle), group + UIString(speedText)};
    if (field.group == 4) return {UIString(altitudeTitle), UIString(group4AltitudeText)};
    return {UIString(altitudeTitle), group + UIString(altitudeText)};
}

}  // namespace sortiva
