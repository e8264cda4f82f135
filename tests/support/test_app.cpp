#include "support/test_app.h"

#include "generator/airbases/airbase_icons.h"
#include "shell/map_pictures.h"

namespace sortiva::testing {

TestApp::TestApp(std::string commandLine) {
    auto platform = std::make_unique<ui::ScriptedPlatform>();
    platform_ = platform.get();
    app_ = std::make_unique<App>(std::move(platform), programFolder_.text(), std::move(commandLine));
    // The map pictures lie in the program folder as the build lays them out; the scripted platform loads
    // any existing file as a picture.
    for (const MapPictureFiles& row : MapPictureTable())
        for (const MapDensity density : {MapDensity::Normal, MapDensity::High}) {
            if (density == MapDensity::High && !row.high) continue;
            programFolder_.write("Maps/" + MapPictureFileName(row, MapPictureKind::Map, density), "picture");
            if (row.navalSupport)
                programFolder_.write("Maps/" + MapPictureFileName(row, MapPictureKind::NavalSupport, density),
                                     "picture");
        }
    // So do the route map's icons.
    for (const char* icon : {RedPlaneFile, BluePlaneFile, TakeOffMarkFile, LandingMarkFile})
        programFolder_.write(std::string("Pictures/") + icon, "picture");
}

TestApp::~TestApp() = default;

}  // namespace sortiva::testing
