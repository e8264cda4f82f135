#pragma once

// What a fixed road table is made of, kept apart from the rest of the road code so that the data files
// of the tables include no more than this.

#include <span>
#include <string_view>

namespace ui {
class ItemList;
}

namespace sortiva {

// One chief's road as the mission holds it: the header "[<chief>_Chief_Road]" and the point lines in
// driving order, each a finished line ended by a line feed. The lines are one text rather than a table
// of pointers to texts, so that the tables hold no address the loader must fix up at start-up.
struct ChiefRoadSection {
    std::string_view header;
    std::string_view lines;
};

// A Target Column Road Table: the road sections of one series of target columns (and of its train) on
// one map, in ascending chief order.
using TargetColumnRoadTable = std::span<const ChiefRoadSection>;

// Appends every section of the table in its order: each section's header and then its point lines,
// unchanged, in one append of the lines laid out with CR LF (made once for each table and kept). A failing
// append reaches the caller.
void AppendRoadTable(ui::ItemList& missionLineStore, TargetColumnRoadTable table);

}  // namespace sortiva
