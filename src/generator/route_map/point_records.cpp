#include "generator/route_map/point_records.h"

#include "core/numbers.h"
#include "generator/fmAdvanced.h"
#include "generator/fmQuickMis.h"
#include "shell/app.h"

namespace sortiva {
namespace {

std::string Column(const std::string& text, std::size_t width) {
    std::string column = text.substr(0, width);
    column.resize(width, ' ');
    return column;
}

std::string Sum(const std::string& a, const std::string& b) {
    return core::numberText(core::valueOf(a) + core::valueOf(b));
}

}  // namespace

PointRecordSettings SidePointRecordSettings(fmQuickMis& window, Side side) {
    PointRecordSettings settings;
    settings.leadAltitude = window.altitudeCombo(side).text();
    settings.advanced = window.chkUseAdvanced.ticked();
    settings.aboveLead = window.cboAltAboveLead.text();
    if (settings.advanced) {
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
        record += Column(column, 5);
    return record;
}

std::string PointSpeedRecord(const PointRecordSettings& s) {
    const std::string speed = Column(s.advanced ? s.speed : "350", 3);
    return speed + speed + speed + speed;
}

}  // namespace sortiva
