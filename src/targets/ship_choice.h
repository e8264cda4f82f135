#pragma once

namespace ui {
class Label;
}

namespace sortiva {

// The target ship being chosen in the additional options: its slot index 0 to 7 and its name label.
struct ShipChoiceSV {
    int CurShipIndex = 0;
    ui::Label* CurShipLabel = nullptr;
};
ShipChoiceSV& shipChoiceSV();

// A click on the name of target ship slot `index` (0 to 7): the ship choice opens over the additional
// options with the slot's ship selected, "None" offered only while no group attacks the ship.
void ChooseTargetShip(int index);

// Offers "None" at the top of the ship choice while the mark `mark` is blank, and takes it away while a
// group attacks the ship, with the list's and the window's heights to match; the highlighted ship stays.
void SortShipChoiceList(const ui::Label& mark);

// The entry under the released mouse becomes the ship of the slot being chosen, on the side the rows
// show, and the list closes. A release with nothing highlighted changes nothing.
void TakeShipChoice();

}  // namespace sortiva
