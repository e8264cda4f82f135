#pragma once

#include <array>
#include <initializer_list>

namespace ui {
class CheckBox;
}

namespace sortiva {

// The four planes' boxes that one apply-all box governs, plane 1 first.
using PlaneBoxes = std::array<ui::CheckBox*, 4>;

// An apply-all box follows the boxes it governs: ticked when the four are ticked, clear when the four are
// clear; it keeps its value when they differ.
void FollowPlaneBoxes(ui::CheckBox& applyAll, const PlaneBoxes& boxes);

// The boxes take the apply-all box's value: all ticked or all clear.
void SetPlaneBoxes(const ui::CheckBox& applyAll, const PlaneBoxes& boxes);

// The member of plane 1 to 4 among a skins window's four; null for another number.
template <class Control>
Control* PlaneMember(int plane, std::initializer_list<Control*> members) {
    return plane >= 1 && plane <= 4 ? members.begin()[plane - 1] : nullptr;
}

}  // namespace sortiva
