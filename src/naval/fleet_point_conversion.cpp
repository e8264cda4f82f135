// The fleet tracks converted from the route map's picture units to metres, with the fleets' own table of
// scales and offsets.
#include "naval/fleet_point_conversion.h"

#include "core/numbers.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/map_calibration.h"
#include "shell/app.h"
#include "shell/maps.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

struct ScaleRow {
    MapGroup maps;
    float x, y;
};

// Metres per twip along x and y.
constexpr ScaleRow scaleRows[] = {
    {{216, 217}, 6.15f, 6.1f},            // Pacific, Pacific (Reduced Palms)
    {{224, 225}, 4.82f, 4.82f},           // Ardennes Summer, Ardennes Winter
    {{210, 211}, 20.15f, 20},             // Moscow Summer, Moscow Winter
    {{"Balaton"}, 20.06f, 20.06f},
    {{208}, 23.55f, 23.53f},              // Kuban
    {{"Kursk"}, 20.06f, 20.06f},
    {{207}, 11.42f, 11.35f},              // Gulf of Finland
    {{203}, 10.009f, 10.009f},            // Berlin
    {{204}, 20.033f, 20},                 // Crimea
    {{213, "Normandy March (Brit Base)", "Normandy January (Brit Base)"}, 12.34f, 12.32f},
    {{214}, 6.17f, 6.17f},                // Online 3
    {{215}, 6.19f, 6.15f},                // Online Concentric Islands
    {{205}, 6.17f, 6.16f},                // Desert
    {{"Online Island 6"}, 3.88f, 3.85f},
    {{"Online Mountains"}, 6.18f, 6.16f},
    {{219}, 20.1f, 20.02f},               // Smolensk
    {{220, 221}, 20.1f, 20.03f},          // Stalingrad Summer, Stalingrad Winter
    {{"Okinawa"}, 16.67f, 16.67f},
    {{206}, 15.385f, 15.3965f},           // Guadalcanal
    {{209}, 16.67f, 16.67f},              // Midway
    {{212}, 29.28f, 29.28f},              // New Guinea
    {{222}, 33.341f, 33.341f},            // Tarawa
    {{223}, 16.665f, 16.665f},            // Wake Island
    {{218}, 16.665f, 16.67f},             // Palau
    {{"Kyushu"}, 37.62f, 37.627f},
    {{"Singapore"}, 32.5f, 32.52f},
    {{"M.T.O"}, 17.72f, 17.72f},
    {{"Bessarabia"}, 35.09f, 35.02f},
    {{"Italy (Fiction)"}, 19.28f, 19.28f},
    {{"Malta"}, 18.8f, 18.8f},
    {{"Sardegna"}, 12.32f, 12.32f},
    {{"Channel - kt"}, 6.15f, 6.1525f},
    {{"Channel - Cannon"}, 16.745f, 16.773f},
    {{"Darwin"}, 9.625f, 9.611f},
    {{"Malvinas/Falklands"}, 28.605f, 28.59f},
    {{"The Slot 1944"}, 33.335f, 33.335f},
    {{"Sakishima"}, 32.52f, 32.56f},
};

struct OffsetRow {
    MapGroup maps;
    float x, y;
};

// Metres added after scaling.
constexpr OffsetRow offsetRows[] = {
    {{203}, 0, 170},                      // Berlin
    {{204}, -50, 400},                    // Crimea
    {{213, "Normandy March (Brit Base)", "Normandy January (Brit Base)"}, -160, 0},
    {{"Okinawa"}, -15000, -14770},
    {{206}, 0, 80},                       // Guadalcanal
    {{209}, -91000, 250},                 // Midway
    {{223}, -104500, -64000},             // Wake Island
    {{222}, -155050, -88000},             // Tarawa
    {{218}, -90750, -14000},              // Palau
    {{"Kyushu"}, -150, 17050},
    {{"Norway Winter", "Norway"}, 150, 350},
    {{"Singapore"}, 250, 250},
    {{"Manchuria"}, 200, -630},
    {{"Italy (Fiction)"}, -100, 200},
    {{"Malta"}, 400, -800},
    {{"Sardegna"}, 400, -150},
    {{"M.T.O"}, -350, -115100},
    {{"Channel - kt"}, 800, 150},
    {{"Channel - Cannon"}, -20, -60},
    {{"Darwin"}, 200, -70},
    {{"Sakishima"}, -200, 200},
    {{"Malvinas/Falklands"}, 600, -1450},
    {{"The Slot 1944"}, 0, -1330},
    {{"Bessarabia"}, 500, 0},
    {{"Murmansk Summer"}, -150, -150},
};

// The picture row of y 0 on every map but The Slot 1944, whose picture is higher.
constexpr float originHeight = 8295, slotOriginHeight = 18070;

template <class Row, std::size_t N>
const Row* RowFor(const Row (&rows)[N], std::string_view map) {
    for (const Row& row : rows)
        if (row.maps.contains(map)) return &row;
    return nullptr;
}

}  // namespace

FleetConversion FleetConversionFor(std::string_view map) {
    FleetConversion conversion;
    if (const ScaleRow* scales = RowFor(scaleRows, map)) {
        conversion.xScale = scales->x;
        conversion.yScale = scales->y;
        conversion.originHeight = map == "The Slot 1944" ? slotOriginHeight : originHeight;
        if (const OffsetRow* offsets = RowFor(offsetRows, map)) {
            conversion.xOffset = offsets->x;
            conversion.yOffset = offsets->y;
        }
        return conversion;
    }
    // The fleet tables have no scales for this map: its calibration row gives the route map's own
    // conversion (its fleet row, or its only row).
    const MapCalibration* row = FleetCalibration(map);
    if (!row) row = AirCalibration(map);
    if (!row) return conversion;
    conversion.xScale = row->StXSclFact;
    conversion.yScale = row->StYSclFact;
    conversion.originHeight = row->MapYSclFact;
    conversion.xOffset = row->xOffset;
    conversion.yOffset = row->yOffset;
    return conversion;
}

std::string FleetPointText(const FleetConversion& c, std::string_view xText, std::string_view yText) {
    const auto pictureX = static_cast<float>(core::valueOf(xText));
    const auto pictureY = static_cast<float>(core::roundToWhole(core::valueOf(yText)));
    const float origin = c.originHeight * c.yScale;
    float x = pictureX * c.xScale;
    float y = origin - pictureY * c.yScale;
    x = x + c.xOffset;
    y = y + c.yOffset;
    return core::singleMapPointText(x, y);
}

void AppendFleetPoints(const FleetConversion& conversion, const ui::TextList& xs, const ui::TextList& ys,
                       ui::TextList& metres) {
    for (int i = 0; i < xs.listCount(); ++i)
        metres.addItem(FleetPointText(conversion, xs.list(i), ys.list(i)));
}

void MakeQuickMisNavalPnts() {
    fmQuickMis& w = app().form<fmQuickMis>();
    const FleetConversion conversion = FleetConversionFor(CurrentMap());
    AppendFleetPoints(conversion, w.lstNavalX, w.lstNavalY, w.lstNavalPnts);
    AppendFleetPoints(conversion, w.lstNavalXAI, w.lstNavalYAI, w.lstNavalPntsAI);
}

}  // namespace sortiva
