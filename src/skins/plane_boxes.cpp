#include "skins/plane_boxes.h"

#include "ui/buttons.h"

namespace sortiva {

int CommonBoxValue(const std::array<ui::CheckBox*, 4>& boxes) {
    int ticked = 0;
    int clear = 0;
    for (const ui::CheckBox* box : boxes) {
        ticked += box->value() == 1 ? 1 : 0;
        clear += box->value() == 0 ? 1 : 0;
    }
    return ticked == 4 ? 1 : clear == 4 ? 0 : -1;
}

}  // namespace sortiva
