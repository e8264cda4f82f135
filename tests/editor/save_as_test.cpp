// Save As... and Save As Co-op...: golden copies, title checks, the questions before replacing a file and
// the failures that name a file or a folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/text_file.h"
#include "editor/apply_edit.h"
#include "editor/editor_fixtures.h"
#include "editor/save_as.h"
#include "shell/language.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

using testing::CopyFixture;
using testing::ExpectFileIsGolden;
using testing::FileBytes;
using testing::OpenedStore;
namespace fs = std::filesystem;

// The simulator's mission folders in a temporary folder, with single.mis open from Missions/Single/DE.
struct SaveFixture {
    // Members are initialised in declaration order: the folder exists before the fixture is copied
    // into it, and the store opens that copy.
    testing::TestApp test;
    testing::TempFolder folder;
    std::string openPath = CopyFixture(folder, "single.mis", "Missions/Single/DE");
    EditorStore store = OpenedStore(openPath);
    // The backslash-ended folder text is the form SaveAsMission takes, and messages quote it back
    // with the file name appended.
    std::string singleFolder = folder.text("Missions\\Single\\");
    std::string coopFolder = folder.text("Missions\\Net\\coop\\");
    // Every question passed to the Answer callbacks is kept here, so a test can count them and
    // check their wording.
    std::vector<ui::MessageBoxRequest> questions;

    // Only Missions/Net is made, leaving coop absent, so the co-op save has to create that last
    // level itself.
    SaveFixture() { fs::create_directories(folder.path() / "Missions/Net"); }

    // The callback records the question and gives the same fixed answer each time it is asked.
    AskYesNo Answer(bool yes) {
        return [this, yes](const ui::MessageBoxRequest& question) {
            questions.push_back(question);
            return yes;
        };
    }
};

TEST(SaveAs, SinglePlayerAndCoopCopiesGolden) {
    SaveFixture f;
    EditControlValues values;
    values.flightPos = 3;
    values.planes = "4";
    values.skill = 0;
    values.fuel = "50%";
    values.aircraft = "BF_109G6";
    values.weapons = "R1-SC500";
    values.hour = "03";  // not applied: the copies keep the time as read
    // The edit must return a false result before the copies are saved from the edited store.
    ASSERT_FALSE(UpdatePlayerGroup(f.store, values));
    // These lines are kept so the test can show that neither save altered the store's mission
    // lines.
    const std::vector<std::string> lines = f.store.misLines.texts();
    // A flight other than the first flyable one is made current, so resetting it to 0 becomes
    // visible.
    f.store.flights.currentFlyable = 2;

    // The padded title is trimmed and given ".Mis". No file exists yet, so no question is asked,
    // and the "No" answer never comes into play.
    const SaveOutcome single = SaveAsMission(SaveKind::SinglePlayer, "  Raid  ", f.singleFolder, f.store, f.Answer(false));
    EXPECT_TRUE(single.saved);
    EXPECT_TRUE(single.messages.empty());
    ExpectFileIsGolden(f.folder.path() / "Missions/Single/Raid.Mis", "save_as_single.mis");
    ExpectFileIsGolden(f.folder.path() / "Missions/Single/Raid.properties", "save_as_single.properties");

    // The co-op folder is made where it is missing.
    const SaveOutcome coop = SaveAsMission(SaveKind::Coop, "Raid Coop.MIS", f.coopFolder, f.store, f.Answer(false));
    EXPECT_TRUE(coop.saved);
    ExpectFileIsGolden(f.folder.path() / "Missions/Net/coop/Raid Coop.MIS", "save_as_coop.mis");
    ExpectFileIsGolden(f.folder.path() / "Missions/Net/coop/Raid Coop.properties", "save_as_coop.properties");

    // Neither save found an existing file, so neither asked a question.
    EXPECT_TRUE(f.questions.empty());
    // The open mission stays as it was, file and lines; the first flyable flight is the current one.
    EXPECT_EQ(FileBytes(f.openPath), FileBytes(testing::EditorFixture("single.mis")));
    EXPECT_EQ(f.store.misLines, lines);
    EXPECT_EQ(f.store.misPath, f.openPath);
    EXPECT_EQ(f.store.flights.currentFlyable, 0);
}

// A blank title gets the bare message; an unsafe one gets it followed by "\r" and a reason. Device
// names are refused with or without an extension or a trailing space, but only as whole names:
// "COM10", "CONVOY" and "Console" pass. Likewise "Raid." passes while "Raid.." and ".." do not.
TEST(SaveAs, TitlesThatCannotBeSavedUnder) {
    testing::TestApp test;
    for (const char* blank : {"", "   "}) {
        const auto refusal = CheckSaveTitle(blank);
        ASSERT_TRUE(refusal) << '"' << blank << '"';
        EXPECT_EQ(refusal->title, "Invalid Mission Name");
        EXPECT_EQ(refusal->text, "Please enter a valid mission name");
    }
    for (const char* unsafe : {"..\\Raid", "Raid/Night", "C:Raid", "..", "Raid..", "CON", "con.mis", "Nul.Mis",
                               "LPT1", "Com9 ", "Aux.properties", "Raid\tNight", "Raid\r", "Ra|d", "Raid?", "<Raid>",
                               "Raid*", "\"Raid\""}) {
        const auto refusal = CheckSaveTitle(unsafe);
        ASSERT_TRUE(refusal) << unsafe;
        EXPECT_EQ(refusal->title, "Invalid Mission Name") << unsafe;
        EXPECT_TRUE(refusal->text.starts_with("Please enter a valid mission name\r")) << unsafe;
    }
    for (const char* fine : {"Raid", "Raid.MIS", "  Raid  ", "CONVOY", "COM10", "Console", "Raid 2", "Raid d'été",
                             "Nuit.sur.Moscou", "Raid."})
        EXPECT_FALSE(CheckSaveTitle(fine)) << fine;
    // A title the single-byte properties file could not hold ("Миссия").
    const auto cyrillic = CheckSaveTitle("\xD0\x9C\xD0\xB8\xD1\x81\xD1\x81\xD0\xB8\xD1\x8F");
    ASSERT_TRUE(cyrillic);
    EXPECT_EQ(cyrillic->title, "Invalid Mission Name");
    // The reason names the single-byte Windows encoding the properties file is written in.
    EXPECT_TRUE(cyrillic->text.find("single-byte Windows text") != std::string::npos);
}

// A title already ending in ".mis", in any case, keeps its own extension after trimming; any other
// title gets ".Mis" appended, so "Raid.Mi" becomes "Raid.Mi.Mis".
TEST(SaveAs, FileNamesAndPrefilledTitle) {
    const struct {
        const char* title;
        const char* file;
    } names[] = {
        {"Raid", "Raid.Mis"},      {"  Raid  ", "Raid.Mis"},   {"Raid.MIS", "Raid.MIS"},
        {"raid.mis", "raid.mis"},  {"Raid.Mi", "Raid.Mi.Mis"}, {"Raid.MIS  ", "Raid.MIS"},
    };
    for (const auto& n : names)
        EXPECT_EQ(SaveFileName(n.title), n.file) << n.title;
    // The properties path is the mission path with its extension replaced.
    EXPECT_EQ(PropsPathOf("C:\\M\\Raid.Mis"), "C:\\M\\Raid.properties");

    // The prefill drops the extension and trims; a blank name gives an empty title, and "ab", too
    // short to hold an extension, is kept as it is.
    EXPECT_EQ(SaveTitlePrefill("Dogfight.mis"), "Dogfight");
    EXPECT_EQ(SaveTitlePrefill(""), "");
    EXPECT_EQ(SaveTitlePrefill("   "), "");
    EXPECT_EQ(SaveTitlePrefill("ab"), "ab");

    using Lines = std::vector<std::string>;
    // Only the " Name" line is replaced. An empty list gets a name line, and the title goes in
    // untrimmed, so " New " gives two spaces after "Name".
    EXPECT_EQ(SavedPropsLines("New", {" Name Old", " Short S", " Description D"}),
              (Lines{" Name New", " Short S", " Description D"}));
    EXPECT_EQ(SavedPropsLines("New", {" Name Old"}), Lines{" Name New"});
    EXPECT_EQ(SavedPropsLines(" New ", {}), Lines{" Name  New "});
}

// The mission file exists but its properties file does not, so one question about the mission
// covers the save.
TEST(SaveAs, ExistingMissionFileIsReplacedOnlyOnYes) {
    SaveFixture f;
    const fs::path mission = f.folder.write("Missions/Single/Raid.Mis", "old mission\r\n");
    const fs::path props = f.folder.path() / "Missions/Single/Raid.properties";

    // On "No", neither file is touched and no message is returned; the one question is a Yes/No
    // warning whose default is the second button.
    const SaveOutcome declined = SaveAsMission(SaveKind::SinglePlayer, "Raid", f.singleFolder, f.store, f.Answer(false));
    EXPECT_FALSE(declined.saved);
    EXPECT_TRUE(declined.messages.empty());
    EXPECT_EQ(FileBytes(mission), "old mission\r\n");
    EXPECT_FALSE(fs::exists(props));
    ASSERT_EQ(f.questions.size(), 1u);
    EXPECT_EQ(f.questions[0].title, "Mission File Exists");
    EXPECT_EQ(f.questions[0].text, "A mission with that name already exists!\rDo you wish to overwrite it?");
    EXPECT_EQ(f.questions[0].buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(f.questions[0].defaultButton, 2);
    EXPECT_EQ(f.questions[0].icon, ui::MessageIcon::Warning);

    // On "Yes", the mission is written from the unedited store, so its bytes equal the opened
    // file.
    const SaveOutcome accepted = SaveAsMission(SaveKind::SinglePlayer, "Raid", f.singleFolder, f.store, f.Answer(true));
    EXPECT_TRUE(accepted.saved);
    EXPECT_EQ(FileBytes(mission), FileBytes(f.openPath));
    EXPECT_TRUE(fs::exists(props));
    // A properties file beside an existing mission file is replaced with it, without a second question.
    EXPECT_EQ(f.questions.size(), 2u);

    // The co-op folder gets its own wording, which names a co-op mission.
    f.folder.write("Missions/Net/coop/Raid.Mis", "old co-op\r\n");
    SaveAsMission(SaveKind::Coop, "Raid", f.coopFolder, f.store, f.Answer(false));
    EXPECT_EQ(f.questions.back().text, "A co-op mission with that name already exists!\rDo you wish to overwrite it?");
}

// Here only the properties file exists, so the question is about it instead of the mission file.
TEST(SaveAs, PropertiesFileBesideANewMissionIsReplacedOnlyOnYes) {
    SaveFixture f;
    const fs::path props = f.folder.write("Missions/Single/Raid.properties", " Name Someone else's\r\n");
    const fs::path mission = f.folder.path() / "Missions/Single/Raid.Mis";

    const SaveOutcome declined = SaveAsMission(SaveKind::SinglePlayer, "Raid", f.singleFolder, f.store, f.Answer(false));
    EXPECT_FALSE(declined.saved);
    EXPECT_FALSE(fs::exists(mission));
    EXPECT_EQ(FileBytes(props), " Name Someone else's\r\n");
    ASSERT_EQ(f.questions.size(), 1u);
    EXPECT_EQ(f.questions[0].title, "Properties File Exists");
    EXPECT_EQ(f.questions[0].buttons, ui::MessageButtons::YesNo);

    EXPECT_TRUE(SaveAsMission(SaveKind::SinglePlayer, "Raid", f.singleFolder, f.store, f.Answer(true)).saved);
    // 12 bytes cover exactly " Name Raid" and its CR LF: 1 + 4 + 1 + 4 + 2.
    EXPECT_EQ(FileBytes(props).substr(0, 12), " Name Raid\r\n");
}

TEST(SaveAs, RefusalsAndFailuresWriteNothingAndSaySo) {
    SaveFixture f;
    // The path-like title is refused before anything is written, even with a "Yes" callback, so no
    // Raid.Mis appears one level above Single.
    const SaveOutcome unsafe = SaveAsMission(SaveKind::SinglePlayer, "..\\Raid", f.singleFolder, f.store, f.Answer(true));
    EXPECT_FALSE(unsafe.saved);
    ASSERT_EQ(unsafe.messages.size(), 1u);
    EXPECT_EQ(unsafe.messages[0].title, "Invalid Mission Name");
    EXPECT_FALSE(fs::exists(f.folder.path() / "Missions/Raid.Mis"));

    // Only the folder's last level is made.
    const std::string deep = f.folder.text("Missions\\Net\\nowhere\\coop\\");
    // "nowhere" does not exist, so creating only "coop" fails and the message quotes the full
    // folder text.
    const SaveOutcome noFolder = SaveAsMission(SaveKind::Coop, "Raid", deep, f.store, f.Answer(true));
    EXPECT_FALSE(noFolder.saved);
    ASSERT_EQ(noFolder.messages.size(), 1u);
    EXPECT_EQ(noFolder.messages[0].text, "The folder \"" + deep + "\" could not be created.");

    const fs::path mission = f.folder.write("Missions/Single/Locked.Mis", "locked\r\n");
    // With owner write removed the existing file cannot be opened for writing; the "Yes" answer
    // makes sure the save gets as far as trying.
    fs::permissions(mission, fs::perms::owner_write, fs::perm_options::remove);
    // The failure leaves the old bytes in place and writes no properties file beside them.
    const SaveOutcome locked = SaveAsMission(SaveKind::SinglePlayer, "Locked", f.singleFolder, f.store, f.Answer(true));
    EXPECT_FALSE(locked.saved);
    ASSERT_EQ(locked.messages.size(), 1u);
    EXPECT_EQ(locked.messages[0].title, "Unable To Write Mission");
    EXPECT_NE(locked.messages[0].text.find("\"" + f.singleFolder + "Locked.Mis\""), std::string::npos);
    EXPECT_EQ(FileBytes(mission), "locked\r\n");
    EXPECT_FALSE(fs::exists(f.folder.path() / "Missions/Single/Locked.properties"));
}

// A properties file of two encodings: the mark, then Windows-1252 (the name's "é"), which holds a line of
// UTF-8 bytes that reads as Windows-1252 ("Ã©tÃ©"). Its name replaced by a plain one, its bytes would read
// as UTF-8 and the line as "été": such a save is refused before anything is written, the line named.
TEST(SaveAs, APropertiesFileThatWouldReadOtherwiseSavesNothing) {
    const std::string mixed = "\xEF\xBB\xBF Name Caf\xE9\r\n Short \xC3\xA9t\xC3\xA9\r\n Description D\r\n";
    const struct {
        bool french;
        const char* title;
        const char* fileNamed;
        const char* nothingSaved;
    } languages[] = {
        {false, "Unable To Save File", "The file \"",
         "Nothing has been saved: the mission file has not been written either."},
        {true, "Impossible d'Enregistrer le Fichier", "Le fichier \"",
         "Rien n'a été enregistré : le fichier de mission n'a pas été écrit non plus."},
    };
    // Each language gets a fresh fixture, so the question list starts empty and the French setting
    // cannot leak into the English pass.
    for (const auto& language : languages) {
        SCOPED_TRACE(language.title);
        SaveFixture f;
        f.folder.write("Missions/Single/DE/single.properties", mixed);
        // The store is opened again so it picks up the mixed properties file written over the
        // copied one.
        f.store = OpenedStore(f.openPath);
        modVar().LanguageIndex = language.french ? 1 : 0;
        modVar().LanguageOffset = language.french ? 5000 : 0;
        // An existing mission with a "Yes" answer would bring a question and an overwrite, so an
        // empty question list proves the refusal comes first.
        const fs::path mission = f.folder.write("Missions/Single/Cafe.Mis", "old mission\r\n");
        const fs::path props = f.folder.path() / "Missions/Single/Cafe.properties";

        const SaveOutcome refused =
            SaveAsMission(SaveKind::SinglePlayer, "Cafe", f.singleFolder, f.store, f.Answer(true));
        EXPECT_FALSE(refused.saved);
        EXPECT_TRUE(f.questions.empty()) << "refused before the question to replace the mission";
        EXPECT_EQ(FileBytes(mission), "old mission\r\n");
        EXPECT_FALSE(fs::exists(props));
        ASSERT_EQ(refused.messages.size(), 1u);
        EXPECT_EQ(refused.messages[0].title, language.title);
        const std::string& text = refused.messages[0].text;
        // The message names the properties file and ends with the offending line as it would read
        // after the save, followed by the nothing-saved sentence.
        EXPECT_TRUE(text.starts_with(language.fileNamed + f.singleFolder + "Cafe.properties\"")) << text;
        EXPECT_TRUE(text.ends_with("\r Short \xC3\x83\xC2\xA9t\xC3\x83\xC2\xA9\r" +
                                   std::string(language.nothingSaved)))
            << text;
    }

    // Under a name that keeps the file Windows-1252, it is saved in its encoding, every line reading back.
    SaveFixture f;
    f.folder.write("Missions/Single/DE/single.properties", mixed);
    f.store = OpenedStore(f.openPath);
    // "Café" encodes its "é" as the single Windows-1252 byte 0xE9, the same byte the old name line
    // holds, so the file keeps its encoding.
    EXPECT_TRUE(
        SaveAsMission(SaveKind::SinglePlayer, "Caf\u00E9", f.singleFolder, f.store, f.Answer(true)).saved);
    // The name line comes out byte for byte as before, so the whole saved file equals the mixed
    // input.
    EXPECT_EQ(FileBytes(f.folder.path() / "Missions/Single/Caf\u00E9.properties"), mixed);
}

// Switching the language index and offset makes both the title check and the overwrite question
// use the French strings.
TEST(SaveAs, FrenchMessages) {
    SaveFixture f;
    modVar().LanguageIndex = 1;
    modVar().LanguageOffset = 5000;
    EXPECT_EQ(CheckSaveTitle(" ")->title, "Nom de Mission Non Valide");
    EXPECT_EQ(CheckSaveTitle(" ")->text, "Veuillez saisir un nom de mission valide");
    f.folder.write("Missions/Net/coop/Raid.Mis", "old\r\n");
    SaveAsMission(SaveKind::Coop, "Raid", f.coopFolder, f.store, f.Answer(false));
    ASSERT_EQ(f.questions.size(), 1u);
    EXPECT_EQ(f.questions[0].title, "Le Fichier de Mission Existe");
    EXPECT_EQ(f.questions[0].text, "Une mission co-op portant ce nom existe déjà !\rVoulez-vous la remplacer ?");
}

}  // namespace
}  // namespace sortiva
