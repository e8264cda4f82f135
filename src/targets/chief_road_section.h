#pragma once

// What a fixed road table is made of, kept apart from the rest of the road code so that the data files
// of the tables include no more than this.

#include <span>
#include <string_view>

#include "ui/crlf_text.h"

namespace ui {
class ItemList;
}

namespace sortiva {

// One chief's road as the mission holds it: the header "[<chief>_Chief_Road]" and the point lines in
// driving order, each a finished line ended by CR LF, as the mission file holds them (both checked when the
// program is compiled). The lines are one
// character array rather than a table of pointers to texts, so that the tables hold no address the loader
// must fix up at start-up.
struct ChiefRoadSection {
    ui::ConstantLine header;
    ui::CrlfText lines;
};

// A Target Column Road Table: the road sections of one series of target columns (and of its train) on
// one map, in ascending chief order.
using TargetColumnRoadTable = std::span<const ChiefRoadSection>;

// Appends every section of the table in its order: each section's header and then its point lines,
// unchanged, as they stand (the store takes them in one copy). A failing append reaches the caller.
void AppendRoadTable(ui::ItemList& missionLineStore, TargetColumnRoadTable table);

}  // namespace sortiva
