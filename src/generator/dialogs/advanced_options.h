#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "generator/dialogs/attack_arrows.h"

namespace ui {
class ComboBox;
class Control;
class Image;
class ItemList;
class Label;
class PictureBox;
}  // namespace ui

namespace sortiva {

class fmAdvanced;

// The rules of the advanced options dialog: the attack assignments made by two clicks, the formation
// captions that step through their values, and the arrows drawn from the assignments.

// An attacker chosen by a first click, waiting for the click on its target: its Attack Target List, null
// while no first click waits.
struct PendingAttacker {
    ui::ItemList* list = nullptr;
};

// A mouse release on the click area of group `groupId`, whose Attack Target List is `groupList`, with
// the shift state of the release. Shift, Ctrl or Alt clears the group's own assignment (a pending first
// click stays); otherwise the release completes the pending assignment, the group becoming the target,
// or chooses the group as the attacker. True when an Attack Target List changed.
bool ReleaseOnGroup(PendingAttacker& pending, ui::ItemList& groupList, const std::string& groupId, int shift);

// One group's High and Low places of a formation frame, with the labels beside them.
struct HeightPlaces {
    ui::Image* high;
    ui::Image* low;
    ui::Label* highLabel;
    ui::Label* lowLabel;
};
// A click on a High or Low image: a shown image gives way to the other place of its group, each image
// with its label; a hidden image does nothing.
void ClickHeightImage(std::span<const HeightPlaces> places, ui::Image& image);
// The label that stands beside a High or Low image and shows with it; null for any other control.
ui::Label* LabelBesideHeightImage(std::span<const HeightPlaces> places, const ui::Control& image);

// The caption that follows a height above the lead ("50 metres" to "1000 metres", then round again);
// nothing for a caption that is none of them.
std::optional<std::string> NextAltitudeVariance(std::string_view caption);
// The spacing caption that follows one of strings 490 to 494 in the interface language, then round
// again; nothing for any other caption.
std::optional<std::string> NextSpacing(std::string_view caption);

// The quick-mission window's plane-count choice of a group by its id ("Plyr1" to "AI4"); null for any
// other text.
ui::ComboBox* GetListObj(std::string_view listId);

// Draws one attacker's arrows toward `target` on the picture: dotted white paths, solid heads red for a
// player group and green for an AI group.
void DrawAttackerArrows(ui::PictureBox& picture, FlightGroupId attacker, std::string_view target);

// Clears the picture's drawing and draws the arrows of every group that has planes and a target with
// planes, in the order Plyr1 to Plyr4, AI1 to AI4.
void DrawArrowsToTarget(fmAdvanced& window);

}  // namespace sortiva
