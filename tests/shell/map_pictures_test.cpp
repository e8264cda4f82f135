// Loading the pictures of the chosen map: which files go into the map and the naval-support picture at
// each screen density and in each language, what a missing file shows, and what an earlier map leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/map_pictures.h"
#include "support/map_choice_program.h"

namespace sortiva {
namespace {

using testing::MapChoiceProgram;

// Empty when the box holds no picture; otherwise the file name alone, without its folder.
std::string fileOf(const ui::PictureBox& box) {
    return box.picture() ? std::filesystem::path(box.picture().source()).filename().string() : "";
}

// One scenario: the language, the screen density, the map chosen, the files present in "Maps", the
// files each picture box must show afterwards, and the message expected.
struct Case {
    const char* name;
    bool french;
    // 96 is the normal density; any other value, 120 or 144 alike, looks for the "DPI120" files.
    int pixelsPerInch;
    // The map's name as the chosen language shows it.
    const char* map;
    // The files of the folder "Maps" besides the earlier map's.
    std::vector<std::string> files;
    // The files in the two picture boxes afterwards.
    const char* mapFile;
    const char* navalFile;
    // The message shown, if any.
    const char* title;
    const char* text;
};

// Kyushu is the earlier map: its pictures stay where the new map loads nothing.
const Case cases[] = {
    {"PacificReducedPalms", false, 96, "Pacific (Reduced Palms)", {"Pacific Map.jpg", "Pacific Sup Map.jpg"},
     "Pacific Map.jpg", "Pacific Sup Map.jpg", nullptr, nullptr},
    {"FrenchPacific", true, 96, "Pacifique - Palmiers Diminués", {"Pacific Map.jpg", "Pacific Sup Map.jpg"},
     "Pacific Map.jpg", "Pacific Sup Map.jpg", nullptr, nullptr},
    {"FixedNameInFrench", true, 96, "Norway", {"Norway Map.jpg", "Norway Sup Map.jpg"}, "Norway Map.jpg",
     "Norway Sup Map.jpg", nullptr, nullptr},
    {"HighDensity120", false, 120, "Norway", {"NorwayDPI120 Map.jpg", "Norway SupDPI120 Map.jpg", "Norway Map.jpg"},
     "NorwayDPI120 Map.jpg", "Norway SupDPI120 Map.jpg", nullptr, nullptr},
    {"HighDensity144", false, 144, "Norway", {"NorwayDPI120 Map.jpg", "Norway SupDPI120 Map.jpg"},
     "NorwayDPI120 Map.jpg", "Norway SupDPI120 Map.jpg", nullptr, nullptr},
    {"BerlinKeepsNavalPicture", false, 96, "Berlin", {"Berlin Map.jpg", "Berlin Sup Map.jpg"}, "Berlin Map.jpg",
     "Kyushu Sup Map.jpg", nullptr, nullptr},
    {"OnlyNavalPictureMissing", false, 96, "Sardegna", {"Sardegna Map.jpg"}, "Sardegna Map.jpg",
     "Kyushu Sup Map.jpg", nullptr, nullptr},
    {"NavalPictureWithoutMap", false, 96, "Malta", {"Malta Sup Map.jpg"}, "Kyushu Map.jpg", "Kyushu Sup Map.jpg",
     "Map File Missing",
     "The Sortiva Malta Map could not be found.\rIt may have been deleted, renamed or moved to another location."},
    {"SingaporeInFrenchIsEnglish", true, 96, "Singapore", {}, "Kyushu Map.jpg", "Kyushu Sup Map.jpg",
     "Map File Missing",
     "The Sortiva Singapore Map could not be found.\rIt may have been deleted, renamed or moved to another "
     "location."},
    {"MtoNamesItsOwnWay", false, 120, "M.T.O", {"MTO Map.jpg"}, "Kyushu Map.jpg", "Kyushu Sup Map.jpg",
     "Map File Missing",
     "The Sortiva MTODPI120 Map could not be found.\rIt may have been deleted, renamed or moved to another "
     "location."},
    {"ArdennesHighDensityInFrench", true, 120, "Ardennes en Eté", {"Ardennes Map.jpg"}, "Kyushu Map.jpg",
     "Kyushu Sup Map.jpg", "Fichier Carte Inexistant",
     "Dans Sortiva  la carte des ArdennesDPI120  n'existe pas.\rIl est possible qu'elle est été effacée, "
     "renommée ou déplacée."},
    {"ArdennesInEnglish", false, 96, "Ardennes Winter", {}, "Kyushu Map.jpg", "Kyushu Sup Map.jpg",
     "Map File Missing",
     "The Sortiva Ardennes Map could not be found.\rIt may have been deleted, renamed or moved to another "
     "location."},
    {"SlovakiaHighDensityInFrench", true, 120, "Slovakia", {}, "Kyushu Map.jpg", "Kyushu Sup Map.jpg",
     "Oubli du Fichier de la Carte",
     "Ce fichier de SortivaSlovakiaDPI120 Map ne peut pas être trouvé.\rIl a peut être été effacé, renommé ou "
     "déplacé à un autre endroit."},
    {"SlovakiaInFrenchIsEnglish", true, 96, "Slovakia", {}, "Kyushu Map.jpg", "Kyushu Sup Map.jpg",
     "Map File Missing",
     "The Sortiva Slovakia Map could not be found.\rIt may have been deleted, renamed or moved to another "
     "location."},
    {"CannonChannelHasNoHighDensityRow", false, 120, "Channel - Cannon",
     {"Cannon Channel Map.jpg", "Cannon ChannelDPI120 Map.jpg"}, "Kyushu Map.jpg", "Kyushu Sup Map.jpg", nullptr,
     nullptr},
};

class MapPicturesTest : public ::testing::TestWithParam<Case> {};

// Each case starts a program in its language with an emptied "Maps" folder. Kyushu's files for the
// case's density are written and Kyushu is chosen first, so the picture boxes hold something an
// incomplete map can leave behind. Then the case's files are written and its map is chosen, and
// the boxes and at most one new warning, with only an OK button, are checked.
TEST_P(MapPicturesTest, LoadsTheFilesOfTheMapOrSaysWhichIsMissing) {
    const Case& c = GetParam();
    MapChoiceProgram program(c.french);
    // Only the files of the case.
    std::filesystem::remove_all(program.test.programFolder().path() / "Maps");
    program.test.platform().pixelsPerInch = c.pixelsPerInch;
    const bool normal = c.pixelsPerInch == 96;
    // Kyushu's files take the density's names: "Kyushu Map.jpg" at 96, "KyushuDPI120 Map.jpg"
    // otherwise.
    program.test.programFolder().write(normal ? "Maps/Kyushu Map.jpg" : "Maps/KyushuDPI120 Map.jpg", "jpeg");
    program.test.programFolder().write(normal ? "Maps/Kyushu Sup Map.jpg" : "Maps/Kyushu SupDPI120 Map.jpg", "jpeg");
    program.applyHidden("Kyushu");
    ASSERT_EQ(fileOf(program.window().picMap), normal ? "Kyushu Map.jpg" : "KyushuDPI120 Map.jpg");
    // The earlier map's files are named alike in both sets for the checks below.
    const auto earlier = [&](std::string file) {
        if (!normal && file.starts_with("Kyushu"))
            file = file == "Kyushu Map.jpg" ? "KyushuDPI120 Map.jpg" : "Kyushu SupDPI120 Map.jpg";
        return file;
    };
    for (const std::string& file : c.files) program.test.programFolder().write("Maps/" + file, "jpeg");
    // Counted after Kyushu loaded, so only messages caused by the case's own map are judged.
    const std::size_t messagesBefore = program.test.platform().messages().size();

    program.applyHidden(c.map);

    EXPECT_EQ(fileOf(program.window().picMap), earlier(c.mapFile));
    EXPECT_EQ(fileOf(program.window().picNavSup), earlier(c.navalFile));
    const auto& messages = program.test.platform().messages();
    if (!c.title) {
        EXPECT_EQ(messages.size(), messagesBefore);
        return;
    }
    ASSERT_EQ(messages.size(), messagesBefore + 1);
    EXPECT_EQ(messages.back().request.title, c.title);
    EXPECT_EQ(messages.back().request.text, c.text);
    EXPECT_EQ(messages.back().request.icon, ui::MessageIcon::Warning);
    EXPECT_EQ(messages.back().request.buttons, ui::MessageButtons::Ok);
}

// Each instance is named after its case, such as
// "Maps/MapPicturesTest.LoadsTheFilesOfTheMapOrSaysWhichIsMissing/Norway".
INSTANTIATE_TEST_SUITE_P(Maps, MapPicturesTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MapPictureTable, NamesNoMapTwiceAndLeavesUnknownNamesAlone) {
    MapChoiceProgram program;
    for (const MapDensity density : {MapDensity::Normal, MapDensity::High}) {
        // An empty name, a French-only name and a name in the wrong case all find no row, at
        // either density.
        EXPECT_EQ(MapPictureFilesFor("", density), nullptr);
        EXPECT_EQ(MapPictureFilesFor("Pacifique", density), nullptr);
        EXPECT_EQ(MapPictureFilesFor("kyushu", density), nullptr);
    }
    int normalRows = 0, highRows = 0;
    for (const MapPictureFiles& row : MapPictureTable()) {
        ++normalRows;
        highRows += row.high ? 1 : 0;
        // Every name of a row must lead back to that very row. A name standing in two rows would
        // lead to the first of them and fail the check for the other.
        for (const MapName& name : row.maps.names())
            EXPECT_EQ(MapPictureFilesFor(MapDisplayName(name), MapDensity::Normal), &row) << MapDisplayName(name);
    }
    // 41 rows in all, of which 40 carry high-density files.
    EXPECT_EQ(normalRows, 41);
    EXPECT_EQ(highRows, 40);
}

}  // namespace
}  // namespace sortiva
