#pragma once

#include "ui/item_list.h"

namespace sortiva {

// What two option windows of the quick mission show of the eight flight groups.

// Brings the group icons of the advanced-options window in line with the quick-mission window: a group
// without planes gets its crossed square and "None" in place of its icon; a group with planes its icon
// and its aircraft.
void ShowAdvancedGroupPlanes();

// The default attack assignments: each player group attacks the AI group of its number, and each AI
// group the player group of its number.
void ResetAdvancedTargets();

// Whether a Group Skin List names a skin for at least one of its four planes (items 4 to 7 other than
// "default", letter case distinguished). An item a list cut short lacks names no skin.
bool SkinSlotsCustomised(const ui::ItemList& list);

// The same for the group whose Active option is set in the skins window (the first set, player groups
// first); false when none is set.
bool ActiveSkinSlotsCustomised();

}  // namespace sortiva
