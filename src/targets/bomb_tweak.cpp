/*
 * Implements the level-bombing target tweak: a dot dragged on a square in the additional options
 * shifts each ticked side's bomb point by up to 1000 twips scaled to metres. TweakPress starts a
 * drag near the dot and TweakMove turns the pointer into offsets, one quadrant caption and
 * whole-metre values in lstFormPnts, then calls BombTweaking. BombTweaking takes its sign from
 * that caption and writes the moved point into the quick-mission window's tweak lists. The
 * dialog's lstTweakAdjust holds the dot centre between calls, and TargetDotDragging is the shared
 * drag flag that ResetBombTweak clears.
 */
#include "targets/bomb_tweak.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/numbers.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "shell/app.h"
#include "shell/text_routines.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

// How far the dot travels from the centre each way, how near its centre a press takes it, half its side,
// and the area around the centre where Shift snaps it back.
constexpr int Travel = 1000;
constexpr int GrabZone = 60;
constexpr int DotHalf = 75;
constexpr int SnapZone = 330;

// The quadrant the pointer is in: a pointer on an axis counts as west, or as north.
struct Quadrant {
    bool west, north;
};

Quadrant QuadrantAt(double x, double y) {
    return {x <= TweakCentreX, y <= TweakCentreY};
}

ui::Label& QuadrantLabel(fmAddOptions& options, Quadrant quadrant) {
    if (quadrant.north) return quadrant.west ? options.lblNW : options.lblNE;
    return quadrant.west ? options.lblSW : options.lblSE;
}

// The quadrant labels in the order the bomb point reads them.
struct SignedQuadrant {
    ui::Label* label;
    int east, north;  // +1 or -1
};

// Item 0 is x and item 1 is y; TweakPress and BombTweaking read them back by these indexes.
void SetListed(ui::TextList& list, double x, double y) {
    list.clear();
    list.addItem(core::numberText(x));
    list.addItem(core::numberText(y));
}

// Zero-length guides at the centre: TweakMove keeps each guide's start (y1, x1), so they stay
// anchored at the centre while their ends follow the dot.
void CollapseGuides(fmAddOptions& options) {
    options.linMoveVer.setPoints(TweakCentreX, TweakCentreY, TweakCentreX, TweakCentreY);
    options.linMoveHor.setPoints(TweakCentreX, TweakCentreY, TweakCentreX, TweakCentreY);
}

void ClearQuadrantCaptions(fmAddOptions& options) {
    for (ui::Label* label : {&options.lblNW, &options.lblSW, &options.lblSE, &options.lblNE})
        label->setCaption("");
}

// Whether the ticked bombing side has the bomb point the tweak moves.
bool TweakEnabled(fmQuickMis& w) {
    const RouteMap& map = *w.routeMap;
    // Multiple Waypoints needs at least two route points and a found attack point; Individual
    // Waypoints needs exactly three points.
    if (w.optMultiple.value())
        return (w.chkAIBomb.ticked() && w.lstFlyPntsAI.listCount() >= 2 &&
                map.attackPoint(Side::AI).index >= 0) ||
               (w.chkPlyrBomb.ticked() && w.lstFlyPnts.listCount() >= 2 &&
                map.attackPoint(Side::Player).index >= 0);
    if (w.optIndividual.value())
        return (w.chkAIBomb.ticked() && w.lstFlyPntsAI.listCount() == 3) ||
               (w.chkPlyrBomb.ticked() && w.lstFlyPnts.listCount() == 3);
    return false;
}

// The side's bomb point as map point text: point 2 of an Individual Waypoints route, the attack point of a
// Multiple Waypoints route; empty when there is none.
std::string BombPoint(fmQuickMis& w, Side side) {
    const ui::TextList& route = w.flyPoints(side);
    const int index = w.optIndividual.value() ? 2 : w.routeMap->attackPoint(side).index;
    return index >= 0 && index < route.listCount() ? route.list(index) : std::string();
}

// Text that wholeNumberOf cannot give as an int16_t yields a zero offset.
std::int16_t WholeOffset(const std::string& text) {
    return core::wholeNumberOf<std::int16_t>(core::valueOf(text)).value_or(0);
}

}  // namespace

// The dot shape itself is not moved here.
void TweakRestState(fmAddOptions& options) {
    ClearQuadrantCaptions(options);
    SetListed(options.lstTweakAdjust, TweakCentreX, TweakCentreY);
    CollapseGuides(options);
}

void TweakPress(fmAddOptions& options, double x, double y) {
    // The dot centre comes from lstTweakAdjust, which TweakRestState, TweakMove and ResetBombTweak
    // keep current.
    const double dotX = core::valueOf(options.lstTweakAdjust.list(0));
    const double dotY = core::valueOf(options.lstTweakAdjust.list(1));
    // Strict bounds on both axes make the grab area a square just under 120 twips wide.
    if (!(dotX - GrabZone < x && x < dotX + GrabZone && dotY - GrabZone < y && y < dotY + GrabZone)) return;
    options.TargetDotDragging = true;
    options.linMoveVer.setVisible(true);
    options.linMoveHor.setVisible(true);
}

void TweakMove(fmAddOptions& options, int buttons, int shift, double x, double y) {
    // Runs before the drag checks, so any move over the dialog shows the frame.
    if (quickMisSV().MultiVariableBaseMap) options.fraAirBase.setVisible(true);
    // With opt500 the 1000-twip travel gives 500 metres. Example: pointer at 2530, 3830 gives 1000
    // and 500 twips, so 500 east and 250 north.
    const double scale = options.opt500.value() ? 2 : 1;
    fmQuickMis& w = app().form<fmQuickMis>();
    if (buttons != ui::LeftButton || !options.TargetDotDragging || !TweakEnabled(w)) return;

    x = std::clamp(x, double(TweakCentreX - Travel), double(TweakCentreX + Travel));
    y = std::clamp(y, double(TweakCentreY - Travel), double(TweakCentreY + Travel));
    const Quadrant quadrant = QuadrantAt(x, y);
    // Offsets are magnitudes; their signs come later from which quadrant label has a caption.
    const double east = (quadrant.west ? TweakCentreX - x : x - TweakCentreX) / scale;
    const double north = (quadrant.north ? TweakCentreY - y : y - TweakCentreY) / scale;

    // Only one caption is left set, the one BombTweaking looks for. At the very centre NW gets "0
    // , 0".
    ClearQuadrantCaptions(options);
    QuadrantLabel(options, quadrant)
        .setCaption(core::numberText(core::roundToDecimals(east, 2)) + " , " +
                    core::numberText(core::roundToDecimals(north, 2)));
    SetListed(options.lstFormPnts, core::roundToWhole(east), core::roundToWhole(north));

    // Truncated to whole twips for placing the shapes; lstTweakAdjust keeps the unrounded values.
    const int dotX = int(x), dotY = int(y);
    // Moves the top-left corner, so the dot's centre sits on the pointer.
    options.shpTargetDot.move(dotX - DotHalf, dotY - DotHalf);
    options.linMoveVer.setPoints(dotX, options.linMoveVer.y1(), dotX, dotY);
    options.linMoveHor.setPoints(options.linMoveHor.x1(), dotY, dotX, dotY);
    SetListed(options.lstTweakAdjust, x, y);

    // Shift must be the only modifier. After the reset, BombTweaking finds lstFormPnts empty and
    // leaves the cleared tweak lists alone.
    if (shift == ui::ShiftKey && TweakCentreX - SnapZone < x && x < TweakCentreX + SnapZone &&
        TweakCentreY - SnapZone < y && y < TweakCentreY + SnapZone)
        ResetBombTweak(options);
    BombTweaking(options);
}

void BombTweaking(fmAddOptions& options) {
    fmQuickMis& w = app().form<fmQuickMis>();
    if (!w.optIndividual.value() && !w.optMultiple.value()) return;
    if (options.lstFormPnts.listCount() == 0) return;
    // Searched in this order, and the first captioned label sets both signs. Example: SW with 500,
    // 250 gives -500 east and -250 north.
    const SignedQuadrant quadrants[] = {
        {&options.lblNW, -1, 1}, {&options.lblNE, 1, 1}, {&options.lblSW, -1, -1}, {&options.lblSE, 1, -1}};
    const auto inForce = std::find_if(std::begin(quadrants), std::end(quadrants),
                                      [](const SignedQuadrant& q) { return !IsBlank(q.label->caption()); });
    if (inForce == std::end(quadrants)) return;
    const double east = inForce->east * WholeOffset(options.lstFormPnts.list(0));
    const double north = inForce->north * WholeOffset(options.lstFormPnts.list(1));

    for (Side side : BothSides) {
        // An unticked side's tweak list keeps whatever it held.
        if (!w.bombBox(side).ticked()) continue;
        ui::TextList& moved = side == Side::Player ? w.lstFlyPntsTwk : w.lstFlyPntsAITwk;
        // Cleared before the bomb point is checked, so a side without one ends with an empty list.
        moved.clear();
        // A bomb point that is not there is not moved: no point near the map's corner.
        const std::string point = BombPoint(w, side);
        if (IsBlank(point)) continue;
        // The point is "x y", split at the first blank; with no blank y counts as 0. Example:
        // "12000 34000" with NE 500, 250 gives "12500 34250".
        const std::size_t blank = point.find(' ');
        const double x = core::valueOf(point.substr(0, blank));
        const double y = blank == std::string::npos ? 0 : core::valueOf(point.substr(blank + 1));
        moved.addItem(core::numberText(x + east) + " " + core::numberText(y + north));
    }
}

void ResetBombTweak(fmAddOptions& options) {
    options.shpTargetDot.move(TweakCentreX - DotHalf, TweakCentreY - DotHalf);
    CollapseGuides(options);
    ClearQuadrantCaptions(options);
    options.lstFormPnts.clear();
    SetListed(options.lstTweakAdjust, TweakCentreX, TweakCentreY);
    // Ends any drag, so later moves do nothing until a new press near the centre.
    options.TargetDotDragging = false;
    fmQuickMis& w = app().form<fmQuickMis>();
    w.lstFlyPntsTwk.clear();
    w.lstFlyPntsAITwk.clear();
}

}  // namespace sortiva
