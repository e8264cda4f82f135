/*
 * Builds and reads back the fixed-width altitude and speed records kept for each point of a
 * Multiple Waypoints route. SidePointRecordSettings gathers a side's current settings from the
 * quick-mission window and, only when the advanced options are ticked, from the advanced form.
 * PointAltitudeRecord and PointSpeedRecord turn those settings into a new point's records. The
 * point settings dialog's texts go into records through AltitudeRecordOf and SpeedRecordOf and
 * come back out through PointSettingsOf. Columns are found by position alone, so the writers and
 * RecordColumn must use the same widths.
 */
#include "generator/route_map/point_records.h"


#include "core/numbers.h"
#include "generator/dialogs/fmAdvanced.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

std::string Sum(const std::string& a, const std::string& b) {
    // Each text is read as the number it begins with, and the result is fresh number text rather
    // than either input.
    return core::numberText(core::valueOf(a) + core::valueOf(b));
}

}  // namespace

std::string FitColumn(const std::string& text, std::size_t width) {
    // The text is cut first, then padded: "abcdefg" at width 5 gives "abcde", and "350" gives
    // "350" followed by two blanks.
    std::string column = text.substr(0, width);
    column.resize(width, ' ');
    return column;
}

std::string RecordColumn(const std::string& record, int group, std::size_t width) {
    const std::size_t start = std::size_t(group - 1) * width;
    // Group 3 at width 5 starts at 10. In a 12-character record substr takes only the two
    // characters left, trimmed, and a start past the end gives an empty text.
    if (group < 1 || start >= record.size()) return {};
    return TrimBlanks(record.substr(start, width));
}

PointRecordSettings SidePointRecordSettings(fmQuickMis& window, Side side) {
    PointRecordSettings settings;
    settings.leadAltitude = window.altitudeCombo(side).text();
    settings.advanced = window.chkUseAdvanced.ticked();
    // The value above the lead is read whether or not the advanced options are used; the record
    // uses it only when they are not.
    settings.aboveLead = window.cboAltAboveLead.text();
    if (settings.advanced) {
        // When the options are off, the advanced form is never read, so the caption, the two flags
        // and the speed stay empty or false.
        const fmAdvanced& advanced = app().form<fmAdvanced>();
        const bool player = side == Side::Player;
        settings.heightCaption = (player ? advanced.lblPlyrAlt : advanced.lblAIAlt).caption();
        settings.group2High = (player ? advanced.imgPlyr2High : advanced.imgAI2High).visible();
        settings.group3High = (player ? advanced.imgPlyr3High : advanced.imgAI3High).visible();
        settings.speed = (player ? advanced.cboPlyrSpeed : advanced.cboAISpeed).text();
    }
    return settings;
}

std::string PointAltitudeRecord(const PointRecordSettings& s) {
    const std::string& lead = s.leadAltitude;
    // Without the advanced options, a lead of 1000 and 500 above it give 1000, 1000, 1000 and
    // 1500. With them, group 4 always takes the high value and groups 2 and 3 take it only when
    // their flag is set.
    std::string columns[4] = {lead, lead, lead, Sum(s.aboveLead, lead)};
    if (s.advanced) {
        // The caption's leading number is the height: "300 metres" stands for 300.
        const std::string high = Sum(lead, s.heightCaption);
        columns[1] = s.group2High ? high : lead;
        columns[2] = s.group3High ? high : lead;
        columns[3] = high;
    }
    std::string record;
    for (const std::string& column : columns)
        record += FitColumn(column, AltitudeColumnWidth);
    return record;
}

std::string PointSpeedRecord(const PointRecordSettings& s) {
    // Every group gets the same speed, which is 350 without the advanced options, and a speed text
    // longer than 3 characters is cut.
    const std::string speed = FitColumn(s.advanced ? s.speed : "350", SpeedColumnWidth);
    return speed + speed + speed + speed;
}

std::string AltitudeRecordOf(const PointSettingTexts& texts) {
    std::string record;
    for (const std::string& altitude : texts.altitudes)
        record += FitColumn(altitude, AltitudeColumnWidth);
    return record;
}

std::string SpeedRecordOf(const PointSettingTexts& texts) {
    std::string record;
    for (std::size_t g = 0; g < 3; ++g)
        record += FitColumn(texts.speeds[g], SpeedColumnWidth);
    // Group 4's speed is kept as the number its text begins with.
    return record + FitColumn(core::numberText(core::valueOf(texts.speeds[3])), SpeedColumnWidth);
}

PointSettingTexts PointSettingsOf(const std::string& altitudeRecord, const std::string& speedRecord) {
    PointSettingTexts texts;
    // Group g fills array slot g - 1, and a record too short for a group leaves that group's text
    // empty.
    for (int g = 1; g <= 4; ++g) {
        texts.altitudes[std::size_t(g - 1)] = RecordColumn(altitudeRecord, g, AltitudeColumnWidth);
        texts.speeds[std::size_t(g - 1)] = RecordColumn(speedRecord, g, SpeedColumnWidth);
    }
    return texts;
}

}  // namespace sortiva
