#pragma once

#include <array>
#include <string_view>

namespace ui {
class ItemList;
}

namespace sortiva {

// What the target columns of a mission are written from: the current map, on a map whose two bases
// change sides their owners ("Allied", "Axis" or anything else), and the four column display names of each
// side. The texts are those of their holder, which outlives the writing.
struct TargetColumnChoices {
    std::string_view map;
    bool twoBaseMap = false;
    std::string_view base1Owner, base2Owner;
    std::array<std::string_view, 4> alliedColumns, axisColumns;
};
// The choices as the program holds them now, in the program's own texts: a caller that changes them makes
// the choices again.
TargetColumnChoices CurrentTargetColumnChoices();

// The moving targets of the quick mission in the chiefs section of the Mission Line Store: the chief lines
// of the target vehicle columns (Axis 20 to 23, Allied 30 to 33; on a map whose bases change sides,
// chiefs 30 to 33 belong to base 1's owner and 20 to 23 to base 2's) and of the map's trains (24 and 34).
// A series of columns is written only where the map has its road table, and its train only where that
// table holds the train's road, so that every chief written has its road and every road its chief.
void AddGroundAttackChiefs(ui::ItemList& missionLineStore, const TargetColumnChoices& choices);
// The road tables of the same series, the 20-series first.
void AddGroundAttackRoads(ui::ItemList& missionLineStore, const TargetColumnChoices& choices);

}  // namespace sortiva
