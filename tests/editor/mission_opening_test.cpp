// Opening a mission: the whole reading or nothing, its properties file, captions, messages and commands.
#include <gtest/gtest.h>

#include "editor/editor_fixtures.h"
#include "editor/flight_lists.h"
#include "editor/mission_opening.h"
#include "shell/language.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

using testing::EditorFixture;
using testing::OpenForTest;

// Opening a chosen mission that has a properties file beside it fills the store from both files.
// The properties path takes the mission path with its extension swapped. The title is the bare
// file name. The properties lines are kept with their leading blank.
TEST(MissionOpening, OpensTheMissionWithItsPropertiesFile) {
    testing::TestApp test;
    const std::string path = EditorFixture("single.mis").string();
    const MissionOpening opening = OpenForTest(path);
    ASSERT_TRUE(opening.store);
    const EditorStore& store = *opening.store;
    EXPECT_EQ(store.misPath, path);
    EXPECT_EQ(store.propsPath, EditorFixture("single.properties").string());
    EXPECT_EQ(store.title, "single.mis");
    EXPECT_EQ(store.playerGroup, "g0101");
    EXPECT_EQ(store.propsLines,
              (std::vector<std::string>{" Name Raid d'été", " Short Two schwärme over Moscow",
                                        " Description Escort the bombers home."}));
    EXPECT_TRUE(opening.messages.empty());
    EXPECT_EQ(opening.mapCaption, "Map: Moscow Summer");
    // The name is the first line less five characters, its blank included.
    EXPECT_EQ(opening.nameCaption, "Mission -  Raid d'été!");
    // For a readable single-player mission with a supported player plane, both commands are
    // expected to be enabled; the composite-player and bare-path tests below show cases where they
    // are not.
    EXPECT_TRUE(ApplyEditEnabled(store));
    EXPECT_TRUE(EditSettingsEnabled(store));
}

// The second opening is given the first opening's store and shown values. Because its reading
// fails, it returns no store and no map caption, and it hands back the shown values unchanged, so
// the window keeps the mission that was already open.
TEST(MissionOpening, FailedReadingKeepsTheOpenMissionAndNamesFileAndLine) {
    testing::TestApp test;
    MissionOpening first = OpenForTest(EditorFixture("single.mis").string());
    ASSERT_TRUE(first.store);
    const std::string path = EditorFixture("error_weapons.mis").string();
    // OpenMission takes the chosen files, the store that is open now, the values the edit controls
    // show and the choice lists; it does not change the open store.
    const MissionOpening failed = OpenMission(ChosenMissionFiles(path), *first.store, first.shown, testing::TestChoices());
    EXPECT_FALSE(failed.store);
    EXPECT_EQ(failed.shown, first.shown);
    EXPECT_FALSE(failed.mapCaption);
    ASSERT_EQ(failed.messages.size(), 1u);
    EXPECT_EQ(failed.messages[0].title, "Error Reading Mission.");
    EXPECT_EQ(failed.messages[0].text, "An error has occurred while reading the mission file!\rThe reading stopped at "
                                       "line 16 of the file \"" + path + "\".");
    EXPECT_EQ(failed.messages[0].icon, ui::MessageIcon::Warning);

    const std::string missing = EditorFixture("gone.mis").string();
    const MissionOpening unreadable = OpenForTest(missing);
    EXPECT_FALSE(unreadable.store);
    ASSERT_EQ(unreadable.messages.size(), 1u);
    EXPECT_EQ(unreadable.messages[0].text,
              "An error has occurred while reading the mission file!\rThe file \"" + missing + "\" could not be opened.");
}

// Setting the language index and offset that the tests use for French makes the title and text of
// the message come from the string table. The path and the line number are still inserted into the
// text.
TEST(MissionOpening, FrenchReadingErrorFromTheStringTable) {
    testing::TestApp test;
    modVar().LanguageIndex = 1;
    modVar().LanguageOffset = 5000;
    const std::string path = EditorFixture("error_time_hour.mis").string();
    const MissionOpening failed = OpenForTest(path);
    ASSERT_EQ(failed.messages.size(), 1u);
    EXPECT_EQ(failed.messages[0].title, "Erreur de Lecture de la Mission.");
    EXPECT_EQ(failed.messages[0].text, "Une erreur s'est produite lors de la lecture du fichier de mission !\r"
                                       "La lecture s'est arrêtée à la ligne 3 du fichier \"" + path + "\".");
}

// An empty file is not a reading error. The store opens with no lines and no flights, and the
// invalid-file message comes with it. The save commands are not shown for it.
TEST(MissionOpening, EmptyFileOpensEmptyWithItsMessage) {
    testing::TestApp test;
    const MissionOpening opening = OpenForTest(EditorFixture("empty.mis").string());
    ASSERT_TRUE(opening.store);
    EXPECT_TRUE(opening.store->misLines.empty());
    EXPECT_TRUE(opening.store->allFlights.empty());
    ASSERT_EQ(opening.messages.size(), 1u);
    EXPECT_EQ(opening.messages[0].title, "Invalid File Selection.");
    EXPECT_EQ(opening.messages[0].text, "Invalid file type selected.\r\rPlease try again.");
    EXPECT_FALSE(SaveCommandsShown(*opening.store));
}

// A composite player aircraft marks the store as unsupported and brings a single message. The
// player's own values are blanked, with -1 for the indexes and "" for the texts. The mission-wide
// hour and minutes are still taken from the file.
TEST(MissionOpening, CompositePlayerShowsNoPlayerValuesAndDisablesEditSettings) {
    testing::TestApp test;
    const MissionOpening opening = OpenForTest(EditorFixture("composite_player.mis").string());
    ASSERT_TRUE(opening.store);
    EXPECT_TRUE(opening.store->playerPlaneUnsupported);
    ASSERT_EQ(opening.messages.size(), 1u);
    EXPECT_EQ(opening.messages[0].title, "Unsupported Mission File");
    EXPECT_EQ(opening.shown.flightPos, -1);
    EXPECT_EQ(opening.shown.planes, "");
    EXPECT_EQ(opening.shown.skill, -1);
    EXPECT_EQ(opening.shown.fuel, "");
    EXPECT_EQ(opening.shown.aircraft, "");
    EXPECT_EQ(opening.shown.weapons, "");
    EXPECT_EQ(opening.shown.hour, "12");
    EXPECT_EQ(opening.shown.minutes, "30");
    EXPECT_FALSE(EditSettingsEnabled(*opening.store));
    EXPECT_TRUE(ApplyEditEnabled(*opening.store));
    // Passing false keeps the player lists from showing, both here and for the co-op mission
    // below.
    EXPECT_FALSE(PlayerListsMayShow(*opening.store, false));
}

// A co-op reading yields no player group, so the open store's group "g0101" carries over. A file
// in the Missions/Net/coop folder gets the "Co-op Mission" prefix.
TEST(MissionOpening, CoopMissionCaptionAndKeptPlayerGroup) {
    testing::TestApp test;
    testing::TempFolder folder;
    const std::string path = testing::CopyFixture(folder, "coop.mis", "Missions/Net/coop");
    EditorStore open;
    open.playerGroup = "g0101";
    const MissionOpening opening = OpenMission(ChosenMissionFiles(path), open, EditControlValues{}, testing::TestChoices());
    ASSERT_TRUE(opening.store);
    EXPECT_EQ(opening.store->playerGroup, "g0101");
    EXPECT_EQ(opening.nameCaption, "Co-op Mission -  Island Duel!");
    EXPECT_FALSE(PlayerListsMayShow(*opening.store, false));

    // The same co-op mission elsewhere, and a single-player mission in the co-op folder.
    EXPECT_EQ(OpenForTest(EditorFixture("coop.mis").string()).nameCaption, "Mission -  Island Duel!");
    // The prefix depends on both the folder and the file. coop.mis outside that folder gets
    // "Mission", and so does a single-player file placed inside it.
    const std::string single = testing::CopyFixture(folder, "single_without_playernum.mis", "Missions/Net/coop");
    EXPECT_EQ(OpenForTest(single).nameCaption, "Mission - single_without_playernum!");
}

// When no properties file exists, or the one written here has no Name line, the caption uses the
// file name without its extension. Then only one blank follows the dash, while a Name line
// supplies two.
TEST(MissionOpening, NameCaptionFromTheFileNameWithoutPropertiesName) {
    testing::TestApp test;
    testing::TempFolder folder;
    const std::string path = testing::CopyFixture(folder, "single_without_playernum.mis");
    EXPECT_EQ(OpenForTest(path).nameCaption, "Mission - single_without_playernum!");
    folder.write("single_without_playernum.properties", "   \r\n Short x\r\n");
    EXPECT_EQ(OpenForTest(path).nameCaption, "Mission - single_without_playernum!");
}

// These path functions need no TestApp. The quick mission always writes SortivaQuick.mis and
// SortivaQuick.properties into the given folder, yet it keeps the chosen file name as its title.
// An empty store, or one whose path is only "a.mis", leaves Apply Edit disabled.
TEST(MissionOpening, FilesOfTheChosenMissionAndOfTheQuickMission) {
    const MissionFiles chosen = ChosenMissionFiles("C:\\IL2\\Missions\\Single\\DE\\Raid.mis");
    EXPECT_EQ(chosen.propsPath, "C:\\IL2\\Missions\\Single\\DE\\Raid.properties");
    EXPECT_EQ(chosen.title, "Raid.mis");
    const MissionFiles quick = QuickMissionFiles("C:\\IL2\\Missions\\Single\\", "Raid.mis");
    EXPECT_EQ(quick.misPath, "C:\\IL2\\Missions\\Single\\SortivaQuick.mis");
    EXPECT_EQ(quick.propsPath, "C:\\IL2\\Missions\\Single\\SortivaQuick.properties");
    EXPECT_EQ(quick.title, "Raid.mis");
    EXPECT_FALSE(ApplyEditEnabled(EditorStore{}));
    EditorStore shortPath;
    shortPath.misPath = "a.mis";
    EXPECT_FALSE(ApplyEditEnabled(shortPath));
}

}  // namespace
}  // namespace sortiva
