/*
 * Writes the stationary-objects section. For each side with an attack point, ReadPoint parses the
 * point's coordinates and the enemy's DefencePlan places a flak target, searchlights and guns at
 * fixed offsets from it. The player's and the AI's defences draw on the same ids, 0 to 8. Anchored
 * ships come last through AddAnchoredShipping.
 */
#include "targets/stationary_objects.h"

#include <array>

#include "core/numbers.h"
#include "targets/anchored_shipping.h"
#include "targets/static_object_lines.h"
#include "ui/item_list.h"

namespace sortiva {
namespace {

struct Offset {
    double dx, dy;
};

// The places around an attack point, from the point. The enemies of an Axis side stand in one pattern,
// those of any other side in another.
struct DefencePlan {
    Army army;
    std::array<Offset, 4> searchLights;
    std::array<Offset, 4> guns;
    std::string_view lightGun, heavyGun;
};

// This plan is used when the attacking side is Axis, since the defences belong to the side's
// enemy.
constexpr DefencePlan alliedDefence{Army::Allied,
                                    {{{300, 200}, {200, -300}, {-300, 200}, {-200, -300}}},
                                    {{{310, 210}, {210, -315}, {-305, 215}, {-205, -310}}},
                                    AlliedLightGun,
                                    AlliedHeavyGun};
constexpr DefencePlan axisDefence{Army::Axis,
                                  {{{200, 300}, {300, -200}, {-300, 200}, {-200, -300}}},
                                  {{{210, 305}, {310, -215}, {-310, 205}, {-205, -315}}},
                                  AxisLightGun,
                                  AxisHeavyGun};

// The flak target is 0, the lights 1 to 4 and the guns 5 to 8, so the three ranges never overlap.
constexpr int FlakTargetId = 0;
constexpr int FirstSearchLightId = 1;
constexpr int FirstGunId = 5;

struct Point {
    double x, y;
};

// x is the number up to the first blank, y the number after it.
Point ReadPoint(const std::string& text) {
    // Example: "12000 34500" splits at 6, so x reads "12000 " and y reads "34500". With no blank,
    // x reads an empty text and y the whole text.
    const std::size_t blank = text.find(' ');
    const std::size_t split = blank == std::string::npos ? 0 : blank + 1;
    return {core::valueOf(std::string_view(text).substr(0, split)),
            core::valueOf(std::string_view(text).substr(split))};
}

}  // namespace

std::string AttackPointText(WaypointMode mode, const ui::ItemList& route, int attackIndex) {
    int index = -1;
    // The individual mode always takes route item 2. attackIndex counts only in the multiple mode,
    // and the union mode keeps -1.
    if (mode == WaypointMode::Individual)
        index = 2;
    else if (mode == WaypointMode::Multiple)
        index = attackIndex;
    // An index out of range gives the empty text, which AppendAttackPointDefences treats as no
    // attack point.
    if (index < 0 || index >= route.listCount()) return {};
    return route.list(index);
}

bool SearchLightHour(int hour, bool bombPoint) {
    // Examples: hour 20 gives true, hour 3 gives true only with the bomb point, and hour 17 gives
    // false.
    return hour > 17 || (hour < 5 && bombPoint);
}

void AppendAttackPointDefences(ui::ItemList& store, const AttackPointChoices& side, bool forceGroundAttack,
                               int hour) {
    if (side.attackPoint.empty()) return;
    const Point point = ReadPoint(side.attackPoint);
    // A side's defences belong to its enemy, so an Axis side gets the Allied plan and its Allied
    // guns.
    const DefencePlan& plan = IsAxisArmy(side.army) ? alliedDefence : axisDefence;
    // Each object stands at the point plus its offset. Example: point (1000, 2000) and the first
    // Allied light (300, 200) give 1300 2200.
    auto add = [&](int id, std::string_view classPath, Offset offset) {
        AppendPlacedObjectLine(store, id, classPath, plan.army, point.x + offset.dx, point.y + offset.dy);
    };

    // The flak target stands on the attack point itself.
    if (forceGroundAttack && side.bombPoint) add(FlakTargetId, FlakTargetClassPath, {0, 0});
    if (side.searchLights && SearchLightHour(hour, side.bombPoint))
        for (int light = 0; light < 4; ++light)
            add(FirstSearchLightId + light, SearchLightClassPath, plan.searchLights[light]);
    if (side.antiAircraft) {
        // Example: the Allied light gun gives "vehicles.artillery.Artillery$Zenit25mm_1940".
        const std::string gunPath =
            std::string(GunClassPath) + std::string(side.lightAntiAircraft ? plan.lightGun : plan.heavyGun);
        for (int gun = 0; gun < 4; ++gun)
            add(FirstGunId + gun, gunPath, plan.guns[gun]);
    }
}

void AddStationaryObjects(ui::ItemList& store, const StationaryObjectChoices& choices) {
    // The header comes first, then the player's defences, the AI's and the anchored ships, in that
    // order.
    store.addItem("[NStationary]");
    AppendAttackPointDefences(store, choices.player, choices.forceGroundAttack, choices.hour);
    AppendAttackPointDefences(store, choices.ai, choices.forceGroundAttack, choices.hour);
    if (choices.anchoredShipping) AddAnchoredShipping(store, choices.map, choices.owners);
}

}  // namespace sortiva
