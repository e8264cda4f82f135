#pragma once

#include <optional>
#include <string>
#include <string_view>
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

// The entry of the column list that a saved column name stands for, in the interface language: a vehicle
// column named in either language, or a tank or Japanese column by its fixed name; nothing for any other
// text, a separator included.
std::optional<std::string> ColumnChoiceEntry(std::string_view name);

// After a parameter file brought back the column names of the side under attack: each name of the column
// list becomes that side's column, so that the mission writes what the rows show.
void TakeShownColumns();

}  // namespace sortiva
