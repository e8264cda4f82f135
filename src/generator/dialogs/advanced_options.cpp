/*
 * Implements the advanced dialog's rules over fixed step tables: height captions are English
 * texts, while spacing captions come from interface strings. GetListObj maps a group id to the
 * quick-mission window's plane-count box, which lets the arrow drawing skip targets that have no
 * planes. The arrow geometry comes from AttackerArrows; this file only chooses the pens and
 * colours.
 */
#include "generator/dialogs/advanced_options.h"

#include <array>

#include "generator/dialogs/fmAdvanced.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/language.h"
#include "ui/controls.h"

namespace sortiva {
namespace {

constexpr std::array<std::string_view, 5> altitudeVariances = {"50 metres", "100 metres", "300 metres",
                                                                "500 metres", "1000 metres"};
constexpr int firstSpacingString = 490;
constexpr int spacingCount = 5;

constexpr ui::Colour pathColour = ui::colours::white;
constexpr ui::Colour playerHeadColour = ui::colours::red;
constexpr ui::Colour aiHeadColour = ui::rgb(0, 255, 0);

}  // namespace

bool ReleaseOnGroup(PendingAttacker& pending, ui::ItemList& groupList, const std::string& groupId, int shift) {
    // Any modifier bit clears only the released group's own list and leaves a pending attacker
    // waiting.
    if (shift & (ui::ShiftKey | ui::CtrlKey | ui::AltKey)) {
        groupList.clear();
        return true;
    }
    // On a first click nothing changes yet, so false is returned.
    if (!pending.list) {
        pending.list = &groupList;
        return false;
    }
    // An attacker holds at most one target, so any old target is replaced. The attacker's list
    // stores the id of the group released on second.
    if (pending.list->listCount() > 0) pending.list->removeItem(0);
    pending.list->addItem(groupId);
    pending.list = nullptr;
    return true;
}

void ClickHeightImage(std::span<const HeightPlaces> places, ui::Image& image) {
    if (!image.visible()) return;
    for (const HeightPlaces& group : places) {
        // An image that belongs to no group is ignored, and the loop goes on through every group.
        if (&image != group.high && &image != group.low) continue;
        // Clicking Low moves the group up to High, and clicking High moves it back down to Low.
        const bool up = &image == group.low;
        group.high->setVisible(up);
        group.highLabel->setVisible(up);
        group.low->setVisible(!up);
        group.lowLabel->setVisible(!up);
    }
}

ui::Label* LabelBesideHeightImage(std::span<const HeightPlaces> places, const ui::Control& image) {
    for (const HeightPlaces& group : places) {
        if (&image == group.high) return group.highLabel;
        if (&image == group.low) return group.lowLabel;
    }
    return nullptr;
}

std::optional<std::string> NextAltitudeVariance(std::string_view caption) {
    for (std::size_t i = 0; i < altitudeVariances.size(); ++i)
        if (caption == altitudeVariances[i]) return std::string(altitudeVariances[(i + 1) % altitudeVariances.size()]);
    return std::nullopt;
}

std::optional<std::string> NextSpacing(std::string_view caption) {
    for (int i = 0; i < spacingCount; ++i)
        if (caption == UIString(firstSpacingString + i))
            return UIString(firstSpacingString + (i + 1) % spacingCount);
    return std::nullopt;
}

ui::ComboBox* GetListObj(std::string_view listId) {
    const std::optional<FlightGroupId> group = ParseFlightGroupId(listId);
    if (!group) return nullptr;
    return app().form<fmQuickMis>().planeNumCombo(group->side, group->group);
}

void DrawAttackerArrows(ui::PictureBox& picture, FlightGroupId attacker, std::string_view target) {
    const ui::Colour headColour = attacker.side == Side::Player ? playerHeadColour : aiHeadColour;
    picture.setDrawWidth(1);
    for (const ArrowLine& line : AttackerArrows(attacker, target)) {
        // Path strokes are dotted and white; head strokes are solid and take the side's colour.
        const bool path = line.pen == ArrowPen::Path;
        picture.setDrawStyle(path ? ui::DrawStyle::Dot : ui::DrawStyle::Solid);
        picture.line(line.from.x, line.from.y, line.to.x, line.to.y, path ? pathColour : headColour);
    }
    // The style is reset so that later drawing on the picture comes out solid.
    picture.setDrawStyle(ui::DrawStyle::Solid);
}

void DrawArrowsToTarget(fmAdvanced& window) {
    window.picAttackAssign.cls();
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group) {
            const ui::TextList& list = *window.targetList(side, group);
            // A group with an empty list has no assignment and draws nothing.
            if (list.listCount() == 0) continue;
            const std::string& target = list.list(0);
            const ui::ComboBox* planes = GetListObj(target);
            // The group is also skipped when its target id is unknown or has plane-count index 0,
            // or when its groupShape is visible.
            if (!planes || planes->listIndex() <= 0 || window.groupShape(side, group)->visible()) continue;
            DrawAttackerArrows(window.picAttackAssign, {side, group}, target);
        }
}

}  // namespace sortiva
