// The map picture moved inside its frame by the mouse wheel, within the limits of each map.
#include "generator/route_map/map_scrolling.h"

#include <cmath>
#include <optional>

#include "shell/maps.h"
#include "ui/picture_box.h"

namespace sortiva {
namespace {

enum class Axis { Horizontal, Vertical };

// How a notch moves the picture: steps of `step` from 0 until the position reaches `threshold` in size,
// then a jump to `end`; back from `end` to `backFromEnd`, then steps of `step` to 0.
struct ScrollAxis {
    Axis axis;
    int step, threshold, end, backFromEnd;
};

// The special rows: Palau's way back never passes 0; the Falklands have two positions only.
enum class Rule { Steps, Palau, TwoPositions };

struct ScrollLimits {
    MapGroup maps;
    ScrollAxis plain;
    Rule rule = Rule::Steps;
    // The axis a notch with wheel state 1 moves on the maps that scroll both ways.
    std::optional<ScrollAxis> stateOne = std::nullopt;
};

constexpr ScrollAxis H(int s, int t, int c, int b) { return {Axis::Horizontal, s, t, c, b}; }
constexpr ScrollAxis V(int s, int t, int c, int b) { return {Axis::Vertical, s, t, c, b}; }

constexpr ScrollLimits mapScrollLimits[] = {
    {MapName(203), H(1000, 11000, -11635, -11000)},
    {MapName(204), H(1000, 6000, -6855, -6000)},
    {MapName(212), H(1000, 6000, -6995, -6000)},
    {{MapName(213), "Normandy March (Brit Base)", "Normandy January (Brit Base)"},
     H(1000, 4000, -4625, -4000)},
    {MapName("Kiev"), H(1000, 4000, -4005, -4000)},
    {MapName("Italy (Fiction)"), H(440, 440, -440, 0)},
    {MapName("Burma"), H(1000, 3000, -3400, -3000)},
    {MapName(206), H(1000, 2000, -2725, -2000)},
    {MapName(209), H(1000, 12000, -12625, -12000)},
    {MapName("Okinawa"), H(1000, 10000, -10145, -10000)},
    {MapName(218), H(1000, 9000, -10395, -10000), Rule::Palau},
    {MapName(222), H(1000, 3000, -3735, -3000)},
    {MapName(223), H(1000, 6000, -6835, -6000)},
    {{MapName(224), MapName(225)}, H(1000, 4000, -4450, -4000)},
    {{"Norway Winter", "Norway"}, H(480, 480, -480, 0)},
    {MapName("Desert Online"), H(1000, 3000, -3130, -3000)},
    {MapName("Sakishima"), H(1000, 3000, -3550, -3000)},
    {MapName("M.T.O"), H(1000, 3000, -3700, -3000), Rule::Steps, V(1000, 3000, -3320, -3000)},
    {MapName("Channel - kt"), H(350, 350, -350, 0)},
    {MapName("Channel - Cannon"), H(1000, 2000, -2550, -2000)},
    {MapName("Darwin"), H(1000, 2000, -2900, -2000)},
    {MapName("Sardegna"), H(440, 440, -440, 0)},
    {MapName("Bessarabia"), H(1000, 1000, -2000, -1000)},
    {{"Murmansk Winter", "Murmansk Summer"}, H(1000, 2000, -2150, -2000)},
    {MapName("Singapore"), H(1000, 4000, -4430, -4000)},
    {{"Slovakia Winter", "Slovakia"}, H(1000, 5000, -5800, -5000)},
    {MapName("Manchuria"), V(1000, 4000, -4250, -4000)},
    {MapName("The Slot 1944"), H(1000, 16000, -16900, -16000), Rule::Steps, V(1000, 9000, -9760, -9000)},
    {MapName("Malvinas/Falklands"), V(450, 450, -450, 0), Rule::TwoPositions},
    {MapName("Malta"), V(1000, 4000, -4600, -4000)},
};

constexpr int notch = 120;

// The new position of one notch; `forward` moves the picture left (up).
int Scrolled(int position, bool forward, const ScrollAxis& limits, Rule rule) {
    if (rule == Rule::TwoPositions) {
        if (forward) return position != limits.end ? position + limits.end : position;
        return position == limits.end ? 0 : position;
    }
    if (forward) return std::abs(float(position)) >= float(limits.threshold) ? limits.end : position - limits.step;
    if (position == 0) return position;
    position = position == limits.end ? limits.backFromEnd : position + limits.step;
    if (rule == Rule::Palau && position > 0) position = 0;
    return position;
}

}  // namespace

void ScrollMap(ui::PictureBox& map, std::string_view mapName, int wheelDelta, int wheelState) {
    if (wheelDelta != notch && wheelDelta != -notch) return;
    for (const ScrollLimits& row : mapScrollLimits) {
        if (!row.maps.contains(mapName)) continue;
        const ScrollAxis& limits = wheelState == 1 && row.stateOne ? *row.stateOne : row.plain;
        // Forward is a turn away from the user on a horizontal row and toward the user on a vertical one.
        if (limits.axis == Axis::Horizontal) {
            map.setLeft(Scrolled(map.left(), wheelDelta == notch, limits, row.rule));
        } else {
            map.setTop(Scrolled(map.top(), wheelDelta == -notch, limits, row.rule));
        }
        return;
    }
}

}  // namespace sortiva
