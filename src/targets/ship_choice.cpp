// The choice of a target ship in the additional options.
#include "targets/ship_choice.h"

#include <string>

#include "shell/app.h"
#include "shell/text_routines.h"
#include "targets/attacking_army.h"
#include "targets/fmAddOptions.h"
#include "targets/fmShipChoice.h"
#include "targets/target_ships.h"

namespace sortiva {

ShipChoiceSV& shipChoiceSV() {
    return app().state<ShipChoiceSV>();
}

void ChooseTargetShip(int index) {
    fmAddOptions& options = app().form<fmAddOptions>();
    fmShipChoice& choice = app().form<fmShipChoice>();
    // The index selects one of the eight name labels directly, so it must lie in 0 to 7.
    ui::Label& name = *options.shipNameLabels()[std::size_t(index)];
    // A name the list lacks ("None" while it is not offered) keeps the previous highlight.
    if (const int entry = choice.lstShips.findExact(name.caption()); entry >= 0) choice.lstShips.setListIndex(entry);
    ShipChoiceSV& sv = shipChoiceSV();
    // The label and the slot are stored for TakeShipChoice, which runs later from the list and
    // writes back to this same slot.
    sv.CurShipLabel = &name;
    sv.CurShipIndex = index;
    // This runs after the highlight is set, so adding or removing "None" shifts that highlight
    // along with the list.
    SortShipChoiceList(*options.shipMarkLabels()[std::size_t(index)]);
    choice.showModal(&options);
}

void SortShipChoiceList(const ui::Label& mark) {
    fmShipChoice& choice = app().form<fmShipChoice>();
    ui::ListBox& list = choice.lstShips;
    const bool attacked = !TrimBlanks(mark.caption()).empty();
    const bool noneOffered = list.list(0) == NoShip;
    // The list changes only when it disagrees with the mark. An attacked ship with "None" offered
    // loses it, and an unattacked ship without it gains it.
    if (attacked == noneOffered) {
        // The highlight stays on its ship; a highlighted "None" that goes leaves none.
        const int selected = list.listIndex();
        if (attacked) {
            list.removeItem(0);
            // Example: a highlight on entry 3 moves to 2. A highlight on "None" (entry 0) becomes
            // -1.
            list.setListIndex(selected > 0 ? selected - 1 : -1);
            list.setHeight(fmShipChoice::listHeightWithoutNone);
            choice.setHeight(fmShipChoice::windowHeightWithoutNone);
        } else {
            list.addItem(std::string(NoShip), 0);
            if (selected >= 0) list.setListIndex(selected + 1);
            list.setHeight(fmShipChoice::listHeightWithNone);
            choice.setHeight(fmShipChoice::windowHeightWithNone);
        }
    }
}

void TakeShipChoice() {
    fmShipChoice& choice = app().form<fmShipChoice>();
    if (choice.lstShips.listIndex() < 0) return;
    const std::string entry = choice.lstShips.text();
    const ShipChoiceSV& sv = shipChoiceSV();
    if (sv.CurShipLabel) sv.CurShipLabel->setCaption(entry);
    // The name goes to the side under attack, the same rows ShowTargetShips reads.
    targetShipsSV().of(AttackedArmy())[std::size_t(sv.CurShipIndex)] = entry;
    choice.hide();
}

}  // namespace sortiva
