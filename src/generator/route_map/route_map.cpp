#include "generator/route_map/route_map.h"

#include "generator/fmQuickMis.h"

namespace sortiva {

RouteMap::RouteMap(fmQuickMis& window) : window_(window) {
    ui::PictureBox& map = window_.picMap;
    map.MouseDown = [this](int button, int shift, double x, double y) { MouseDown(button, shift, x, y); };
    map.MouseMove = [this](int button, int shift, double x, double y) { MouseMove(button, shift, x, y); };
    map.MouseUp = [this](int button, int shift, double x, double y) { MouseUp(button, shift, x, y); };
}

void RouteMap::ClearAttackPoints() {
    PlyrAttackX = PlyrAttackY = AIAttackX = AIAttackY = 0;
    PlyrAttackIndex = AIAttackIndex = -1;
}

bool RouteMap::NoAIPlanes() const {
    for (int group = 1; group <= 4; ++group)
        if (window_.planeNumCombo(Side::AI, group)->listIndex() != 0) return false;
    return true;
}

}  // namespace sortiva
