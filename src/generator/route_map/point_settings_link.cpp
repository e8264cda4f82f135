// The route map's side of the point settings dialog: the dialog filled from a route point and placed
// beside it, and its texts stored back as the point's records.
#include <algorithm>
#include <string>
#include <vector>

#include "generator/dialogs/fmMultiSettings.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/point_records.h"
#include "generator/route_map/route_map.h"
#include "shell/app.h"
#include "ui/picture_box.h"

namespace sortiva {

void RouteMap::FillPointSettings(Side side) {
    fmMultiSettings& settings = app().form<fmMultiSettings>();
    // The caption numbers points from 1, so CurPntIndex 0 shows as Point 1.
    settings.setCaption(std::string(side == Side::Player ? "Edit Point Settings - Player Point "
                                                         : "Edit Point Settings - AI Point ") +
                        std::to_string(CurPntIndex + 1) + " Active");
    const auto record = [this](const std::vector<std::string>& records) {
        // An index of -1 or past the end gives an empty record, which PointSettingsOf turns into
        // eight empty texts.
        return CurPntIndex >= 0 && std::size_t(CurPntIndex) < records.size() ? records[std::size_t(CurPntIndex)]
                                                                            : std::string();
    };
    settings.showTexts(PointSettingsOf(record(Alts(side)), record(Spds(side))));
    settings.lblApply.setEnabled(true);
}

void RouteMap::PlacePointSettings(float x, float y, Placing placing) {
    const fmQuickMis& w = window_;
    const auto onScreen = [placing](double place) {
        // With KeepOnScreen, a place of 0 or less becomes 10. For example, picture and window
        // lefts of 0 and a point x of -400 give -100, which becomes 10; with FollowPoint it stays
        // -100.
        return place > 0 || placing == Placing::FollowPoint ? int(place) : 10;
    };
    app().form<fmMultiSettings>().move(onScreen(double(w.picMap.left()) + w.left() + x + 300),
                                       onScreen(double(w.picMap.top()) + w.top() + y - 350));
}

std::optional<Side> RouteMap::EditedPointSide() const {
    // The player is tested first, so when both flags are set the player's point is the one edited.
    if (PlyrPntSelected) return Side::Player;
    if (AIPntSelected) return Side::AI;
    return std::nullopt;
}

bool RouteMap::EditedPointExists() const {
    const std::optional<Side> side = EditedPointSide();
    if (!side) return false;
    // The shorter of the two lists bounds the index, so both stores below stay in range.
    const std::size_t count = std::min(Alts(*side).size(), Spds(*side).size());
    return CurPntIndex >= 0 && std::size_t(CurPntIndex) < count;
}

void RouteMap::StorePointSettings(const PointSettingTexts& texts) {
    if (!EditedPointExists()) return;
    // The guard above ensures EditedPointSide holds a value here.
    const Side side = *EditedPointSide();
    const auto index = std::size_t(CurPntIndex);
    Alts(side)[index] = AltitudeRecordOf(texts);
    Spds(side)[index] = SpeedRecordOf(texts);
}

}  // namespace sortiva
