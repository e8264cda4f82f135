#pragma once

#include <span>
#include <string_view>

#include "shell/maps.h"

namespace sortiva {

// The static cameras beside the airbases of every map, each a whole line: two blanks, x and y in whole
// metres and the height 30.

// One camera beside the Axis (blue list) or the Allied (red list) airbase of a map.
struct AirbaseCamera {
    MapName map;
    std::string_view line;
};
std::span<const AirbaseCamera> BlueCameraTable();
std::span<const AirbaseCamera> RedCameraTable();

// The cameras beside base 1 and base 2 of a map whose two bases change sides.
struct TwoBaseCameras {
    MapName map;
    std::string_view base1;
    std::string_view base2;
};
std::span<const TwoBaseCameras> TwoBaseCameraTable();

}  // namespace sortiva
