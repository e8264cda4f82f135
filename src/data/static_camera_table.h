#pragma once

#include <span>
#include <string_view>

#include "core/table_text.h"
#include "shell/maps.h"

namespace sortiva {

// The static cameras beside the airbases of every map, each a whole line: two blanks, x and y in whole
// metres and the height 30.

// One camera beside the Axis (blue list) or the Allied (red list) airbase of a map.
// The lines are held in the rows, so that the tables hold no pointer for the loader to fix up at start-up.
using CameraLine = core::TableText<23>;
struct AirbaseCamera {
    MapName map;
    CameraLine line;
};
std::span<const AirbaseCamera> BlueCameraTable();
std::span<const AirbaseCamera> RedCameraTable();

// The cameras beside base 1 and base 2 of a map whose two bases change sides.
struct TwoBaseCameras {
    MapName map;
    CameraLine base1;
    CameraLine base2;
};
std::span<const TwoBaseCameras> TwoBaseCameraTable();

}  // namespace sortiva
