// The target vehicle columns and trains of the chiefs section.
#include "targets/target_chiefs.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>

#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "targets/column_names.h"
#include "targets/target_column_dispatch.h"
#include "targets/target_columns.h"
#include "ui/item_list.h"

namespace sortiva {
namespace {

// One series of target columns as the mission holds it: its four columns' display names and army digit.
struct WrittenSeries {
    int firstChief = 0;
    const ColumnSeries* series = nullptr;
    const std::array<std::string_view, 4>* columns = nullptr;
    char army = 0;
};

// The series written: at most one of each block.
class SeriesList {
public:
    void add(const WrittenSeries& series) { series_[count_++] = series; }
    const WrittenSeries* begin() const { return series_.data(); }
    const WrittenSeries* end() const { return series_.data() + count_; }

private:
    std::array<WrittenSeries, 2> series_;
    std::size_t count_ = 0;
};

// The series of the chosen map in the order their chief lines are written: on a map whose bases change
// sides base 1's block (30 to 33) first, each with the columns of its base's owner and only when the owner
// is a side; elsewhere the Axis block (20 to 23) and then the Allied block. A series without a road table
// is not written.
SeriesList SeriesWritten(const TargetColumnChoices& c) {
    SeriesList written;
    const TargetColumnRoads* row = TargetColumnRoadsOf(c.map);
    if (!row) return written;
    const auto add = [&](int firstChief, const std::optional<ColumnSeries>& series, std::string_view owner) {
        if (!series) return;
        if (owner == "Allied") written.add({firstChief, &*series, &c.alliedColumns, '1'});
        if (owner == "Axis") written.add({firstChief, &*series, &c.axisColumns, '2'});
    };
    if (c.twoBaseMap) {
        add(30, row->series30, c.base1Owner);
        add(20, row->series20, c.base2Owner);
    } else {
        add(20, row->series20, "Axis");
        add(30, row->series30, "Allied");
    }
    return written;
}

// Adds the chief's line "  <chief>_Chief <class> <army>", joined in the store.
void AddChiefLine(ui::ItemList& missionLineStore, int chief, ColumnClassParts simulatorClass, char army) {
    std::array<char, 12> digits{};
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), chief).ptr;
    missionLineStore.addJoined({"  ",
                                {digits.data(), std::size_t(end - digits.data())},
                                "_Chief ",
                                simulatorClass.head,
                                simulatorClass.tail,
                                " ",
                                {&army, 1}});
}

}  // namespace

TargetColumnChoices CurrentTargetColumnChoices() {
    const TargetColumnsSV& columns = targetColumnsSV();
    const auto views = [](const std::array<std::string, 4>& names) {
        return std::array<std::string_view, 4>{names[0], names[1], names[2], names[3]};
    };
    return {CurrentMap(), quickMisSV().MultiVariableBaseMap, mainSV().CurBase1, mainSV().CurBase2,
            views(columns.AlliedColumns), views(columns.AxisColumns)};
}

void AddGroundAttackChiefs(ui::ItemList& missionLineStore, const TargetColumnChoices& choices) {
    const SeriesList written = SeriesWritten(choices);
    if (written.begin() == written.end()) return;
    // Each column's class is looked up among the column table's names, taken once.
    const ColumnClassTable classes;
    for (const WrittenSeries& s : written)
        for (int k = 0; k < 4; ++k)
            AddChiefLine(missionLineStore, s.firstChief + k, classes.classOf((*s.columns)[std::size_t(k)]),
                         s.army);
    // The trains, 24 before 34, each with the army of its series' road.
    for (const int firstChief : {20, 30})
        for (const WrittenSeries& s : written)
            if (s.firstChief == firstChief && !s.series->trainClass.empty())
                AddChiefLine(missionLineStore, firstChief + 4, {s.series->trainClass, {}},
                             firstChief == 20 ? '2' : '1');
}

void AddGroundAttackRoads(ui::ItemList& missionLineStore, const TargetColumnChoices& choices) {
    const SeriesList written = SeriesWritten(choices);
    for (const int firstChief : {20, 30})
        for (const WrittenSeries& s : written)
            if (s.firstChief == firstChief) s.series->roads(missionLineStore);
}

}  // namespace sortiva
