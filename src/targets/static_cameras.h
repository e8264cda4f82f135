#pragma once

#include <string>

namespace ui {
class ItemList;
}

namespace sortiva {

// The camera choices as they stand when the mission is built.
struct StaticCameraChoices {
    // The current map.
    std::string map;
    // The "Camera" boxes of the "Blue Airbase" (Axis) and the "Red Airbase" (Allied) columns.
    bool cameraBlue = false;
    bool cameraRed = false;
    // The current map has two bases whose owners change, and their Airbase Options Strings, whose field 2
    // is "1" when the base has a camera.
    bool multiVariableBaseMap = false;
    std::string base1Props;
    std::string base2Props;
};

// Whether a base's Airbase Options String asks for a camera (its field 2 is "1").
bool BaseHasCamera(const std::string& props);

// Appends the static camera lines: the blue and the red camera of the map when their boxes are ticked, or
// on a two-base map the camera of each base whose options ask for one, in that order. A map without a
// camera of the side gets no line.
void WriteStaticCameras(ui::ItemList& store, const StaticCameraChoices& choices);

}  // namespace sortiva
