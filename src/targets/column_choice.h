#pragma once

#include <string>
#include <vector>

namespace ui {
class Label;
}

namespace sortiva {

// The entries of the column list in the interface language: the vehicle columns of each nation, each group
// followed by its tank columns (the number of tanks, a hyphen, the armour class) and separated from the
// next by a line of hyphens.
std::vector<std::string> ColumnChoiceEntries();

// The target column being chosen in the additional options: its index 0 to 3 and its name label.
struct ColumnChoiceSV {
    int CurCarIndex = 0;
    ui::Label* CurCarLabel = nullptr;
};
ColumnChoiceSV& columnChoiceSV();

// A click on the name of target column `index` (0 to 3): the column choice opens over the additional
// options with the label's column selected (the previous selection stays where the list has no such entry).
void ChooseTargetColumn(ui::Label& label, int index);

// The entry of the column choice under the released mouse: a separator is passed over and the list stays
// open; any other entry becomes the chosen column of the side under attack, and the list closes.
void TakeColumnChoice();

// After a parameter file brought back the column names of the side under attack: each name the column
// list holds becomes that side's column, so that the mission writes what the rows show; a name the list
// lacks (one of the other interface language) leaves the column as it was.
void TakeShownColumns();

}  // namespace sortiva
