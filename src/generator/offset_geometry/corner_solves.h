#pragma once

#include <optional>
#include <string>

#include "core/numbers.h"
#include "generator/offset_geometry/right_triangle.h"
#include "generator/offset_geometry/waypoint_configuration.h"

namespace sortiva {

// How an offset case reaches its corner: the first solve gives the hypotenuse c3 from the distance d as
// side b (side a for a reversal) and its angle A; the second gives the sides a4 and b4 from c3 and its angle
// A; the corner is C shifted by a4 and b4 along the axes, each added or subtracted as the case's row says
// (+A4, -B4).
enum class Component { A4, B4 };
struct SignedComponent {
    int sign;
    Component component;
};
constexpr SignedComponent operator+(Component c) {
    return {+1, c};
}
constexpr SignedComponent operator-(Component c) {
    return {-1, c};
}
struct Shift {
    SignedComponent x;
    SignedComponent y;
};

// The angles of the two solves, in degrees, and the side the distance is of in the first.
struct CornerAngles {
    double first;
    double second;
    KnownLeg distanceSide = KnownLeg::B;
};

// The solver's value of a number a case hands over (its text's number); nothing for a value that is not
// finite.
std::optional<double> SolverValue(double value);

// A map point text of two finite coordinates; nothing for a coordinate that is not finite.
std::optional<core::MapPointText> FinitePointText(double x, double y);

// The corner through both solves on the texts' numbers (right_triangle.h); nothing where a solve does not
// complete or a value is not finite.
std::optional<core::MapPointText> SolvedCorner(const WaypointCoordinates& w, double d, CornerAngles angles,
                                               const Shift& shift);

// The same corner's text computed straight in double precision, where that is sure to be SolvedCorner's
// text; nothing where it is not sure.
std::optional<core::MapPointText> QuickCorner(const WaypointCoordinates& w, double d, CornerAngles angles,
                                              const Shift& shift);

// QuickCorner's text where it is sure, SolvedCorner's otherwise.
std::optional<core::MapPointText> CornerPoint(const WaypointCoordinates& w, double d, CornerAngles angles,
                                              const Shift& shift);

}  // namespace sortiva
