/*
 * Builds the static camera lines of the mission. Per-side cameras come from the blue and red
 * tables, and two-base maps from a table holding both bases' lines. A row is picked by comparing
 * its map's display name with the chosen map.
 */
#include "targets/static_cameras.h"

#include <span>

#include "data/static_camera_table.h"
#include "shell/shared_routines.h"
#include "ui/item_list.h"

namespace sortiva {
namespace {

void AppendCameraOf(ui::ItemList& store, std::span<const AirbaseCamera> cameras, const std::string& map) {
    for (const AirbaseCamera& camera : cameras)
        if (MapDisplayName(camera.map) == map) {
            store.addText(camera.line);
            return;
        }
}

}  // namespace

bool BaseHasCamera(const std::string& props) {
    return GetField(props, "|", 2) == "1";
}

void WriteStaticCameras(ui::ItemList& store, const StaticCameraChoices& choices) {
    if (choices.cameraBlue) AppendCameraOf(store, BlueCameraTable(), choices.map);
    if (choices.cameraRed) AppendCameraOf(store, RedCameraTable(), choices.map);
    // On a two-base map the base cameras follow any side cameras already appended.
    if (!choices.multiVariableBaseMap) return;
    for (const TwoBaseCameras& bases : TwoBaseCameraTable()) {
        if (MapDisplayName(bases.map) != choices.map) continue;
        if (BaseHasCamera(choices.base1Props)) store.addText(bases.base1);
        if (BaseHasCamera(choices.base2Props)) store.addText(bases.base2);
        // Only the first row for the map counts, even when neither base asks for a camera.
        return;
    }
}

}  // namespace sortiva
