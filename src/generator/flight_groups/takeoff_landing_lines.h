#pragma once

#include <string_view>

#include "generator/side.h"

namespace sortiva {

struct BasePairLines;
struct TwoBaseLines;

// The take-off and landing lines of the home bases of the current map; a line the map does not define
// keeps the value passed in. The lines are the table's own texts, which last as long as the program.
void SetTakeOffPoints(std::string_view& AxisTOff, std::string_view& AxisTOff1, std::string_view& AxisTOff2,
                      std::string_view& AlliedTOff, std::string_view& AlliedTOff1,
                      std::string_view& AlliedTOff2);
void SetLandingPoints(std::string_view& AxisLanding, std::string_view& AxisLanding1,
                      std::string_view& AxisLanding2, std::string_view& AlliedLanding,
                      std::string_view& AlliedLanding1, std::string_view& AlliedLanding2);

// The one take-off (landing) line of `army`'s base on the current map: with `base` empty its home base;
// on a map with variable bases base "Base1" or "Base2" while `army` holds it. The empty text where the
// army has no such base on the map, and for any other base name.
std::string_view BaseTakeOffLine(Army army, std::string_view base);
std::string_view BaseLandingLine(Army army, std::string_view base);

// The current map's rows of the take-off and landing tables, found once for a piece of work that writes
// the lines of many groups and flights (Create Mission) rather than at each line; the innermost one alive
// is used. The map stays the same while one lives.
class HeldBaseLineRows {
public:
    HeldBaseLineRows();
    ~HeldBaseLineRows();
    HeldBaseLineRows(const HeldBaseLineRows&) = delete;
    HeldBaseLineRows& operator=(const HeldBaseLineRows&) = delete;

    // The rows of the map (none where a table has none), found at the first call.
    struct Rows {
        const BasePairLines* pair = nullptr;
        const TwoBaseLines* twoBases = nullptr;
    };
    const Rows& rows();

private:
    Rows rows_;
    bool found_ = false;
    HeldBaseLineRows* outer_;
};

}  // namespace sortiva
