#pragma once

#include <array>
#include <initializer_list>

namespace ui {
class CheckBox;
}

namespace sortiva {

// The value of an apply-all box over the four planes' boxes it governs: 1 when the four are ticked, 0 when
// the four are clear, -1 when they differ (the apply-all box then keeps its value).
int CommonBoxValue(const std::array<ui::CheckBox*, 4>& boxes);

// The member of plane 1 to 4 among a skins window's four; null for another number.
template <class Control>
Control* PlaneMember(int plane, std::initializer_list<Control*> members) {
    return plane >= 1 && plane <= 4 ? members.begin()[plane - 1] : nullptr;
}

}  // namespace sortiva
