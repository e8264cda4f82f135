#include "naval/escort_roads.h"

#include <cmath>

#include "core/numbers.h"
#include "shell/app.h"
#include "shell/shared_routines.h"
#include "ui/item_list.h"

namespace sortiva {

EscortShip& escortShip() {
    return app().state<EscortShip>();
}

void AddEscortRoad(EscortShip& escort, const ui::ItemList& ships, int k, const ui::ItemList& leadRoute,
                   ui::ItemList& store) {
    auto coordinate = [&ships](int entry, int field) {
        return static_cast<float>(core::valueOf(GetField(ships.list(entry), " ", field)));
    };
    const float X0 = coordinate(0, 2), Y0 = coordinate(0, 3);
    const float Xk = coordinate(k, 2), Yk = coordinate(k, 3);
    // The designer's offset in metres.
    const float dx = (Xk - X0) * 0.25f;
    const float dy = (Yk - Y0) * 0.25f;
    escort.EscortIndex = k;
    const bool ahead = X0 >= Xk;
    const bool rightHand = Y0 >= Yk;
    if (ahead) {
        escort.EscortFwdDist = std::fabs(dx);
        escort.EscortStartPnt = GetNavalPntsFwd(escort, leadRoute);
    } else {
        escort.EscortRearDist = std::fabs(dx);
        escort.EscortStartPnt = GetNavalPntsRear(escort, leadRoute);
    }
    if (rightHand) {
        escort.EscortRHDist = std::fabs(dy);
        if (ahead)
            SetNavalPlayerNW(escort, leadRoute, store);
        else
            SetNavalPlayerNE(escort, leadRoute, store);
    } else {
        escort.EscortLHDist = std::fabs(dy);
        if (ahead)
            SetNavalPlayerSW(escort, leadRoute, store);
        else
            SetNavalPlayerSE(escort, leadRoute, store);
    }
}

// Stand-in: the escort's start point on the lead ship's first leg comes with the naval escort formation.
std::string GetNavalPntsFwd(const EscortShip&, const ui::ItemList&) {
    return {};
}

// Stand-in: the escort's start point on the lead ship's first leg comes with the naval escort formation.
std::string GetNavalPntsRear(const EscortShip&, const ui::ItemList&) {
    return {};
}

// Stand-in: the escort roads come with the naval escort formation; nothing is written yet.
void SetNavalPlayerNW(const EscortShip&, const ui::ItemList&, ui::ItemList&) {}

// Stand-in: the escort roads come with the naval escort formation; nothing is written yet.
void SetNavalPlayerNE(const EscortShip&, const ui::ItemList&, ui::ItemList&) {}

// Stand-in: the escort roads come with the naval escort formation; nothing is written yet.
void SetNavalPlayerSW(const EscortShip&, const ui::ItemList&, ui::ItemList&) {}

// Stand-in: the escort roads come with the naval escort formation; nothing is written yet.
void SetNavalPlayerSE(const EscortShip&, const ui::ItemList&, ui::ItemList&) {}

}  // namespace sortiva
