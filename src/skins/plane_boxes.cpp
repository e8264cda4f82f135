/*
 * Ties an apply-all check box to its four plane boxes: one function lets it follow them, the other
 * pushes its value onto them.
 */
#include "skins/plane_boxes.h"

#include "ui/buttons.h"

namespace sortiva {

void FollowPlaneBoxes(ui::CheckBox& applyAll, const PlaneBoxes& boxes) {
    int ticked = 0;
    int clear = 0;
    for (const ui::CheckBox* box : boxes) {
        // A value other than 0 or 1 counts in neither tally, so such a box keeps the apply-all box
        // as it was.
        ticked += box->value() == 1 ? 1 : 0;
        clear += box->value() == 0 ? 1 : 0;
    }
    if (ticked == 4) applyAll.setValue(1);
    if (clear == 4) applyAll.setValue(0);
}

void SetPlaneBoxes(const ui::CheckBox& applyAll, const PlaneBoxes& boxes) {
    const int value = applyAll.ticked() ? 1 : 0;
    for (ui::CheckBox* box : boxes)
        box->setValue(value);
}

}  // namespace sortiva
