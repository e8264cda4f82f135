/*
 * Samples the route map's water mask, either at one point or along a straight leg cut into equal
 * steps. Each test reads picNavSup on the fmQuickMis form.
 */
#include "naval/naval_water.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

// One step of a coordinate toward its target; an equal coordinate stays.
float StepToward(float from, float to, float step) {
    // The step is a size without a sign, so the target's side sets the direction: going from 100
    // toward 40 with a step of 20 gives 80.
    if (to < from) return from - step;
    if (to > from) return from + step;
    return from;
}

}  // namespace

bool IsNavalWater(float x, float y) {
    return app().form<fmQuickMis>().picNavSup.point(x, y) <= 256;
}

bool NavalLegCrossesLand(const ui::TextList& xs, const ui::TextList& ys, std::int16_t steps, float x, float y,
                         int index) {
    if (index < 0 || xs.listCount() == 0 || xs.list(index).empty()) return false;
    float cx = static_cast<float>(core::valueOf(xs.list(index)));
    float cy = static_cast<float>(core::valueOf(ys.list(index)));
    // From (100, 0) to (40, 30) in 3 steps, the points tested are (80, 10), (60, 20) and (40, 30):
    // the leg's end point is tested, its start is not.
    const int count = std::max<int>(steps, 1);
    const float stepX = std::fabs(cx - x) / static_cast<float>(count);
    const float stepY = std::fabs(cy - y) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        cx = StepToward(cx, x, stepX);
        cy = StepToward(cy, y, stepY);
        if (!IsNavalWater(cx, cy)) return true;
    }
    return false;
}

}  // namespace sortiva
