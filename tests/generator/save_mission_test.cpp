// Save Mission: the generated mission saved under the user's title as a single-player or co-op mission,
// the refused titles, an existing mission, a failed write, and the dialog's Close and title-bar close.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "generator/dialogs/fmMisDescription.h"
#include "editor/editor_messages.h"
#include "generator/dialogs/fmSaveAs.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "support/mission_program.h"

namespace sortiva {
namespace {

namespace fs = std::filesystem;
using testing::MissionProgram;

// Binary mode keeps each "\r\n" as two bytes. A file that cannot be opened leaves the stream
// failed, and the iterators then give an empty string.
std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Names are sorted so two listings of one folder compare equal whatever order the directory gives
// them in; a missing folder throws filesystem_error.
std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Sorting makes the comparisons in the tests independent of the order the directory yields.
    std::sort(names.begin(), names.end());
    return names;
}

// A quick mission created on Crimea, and the save dialog.
struct CreatedMission : MissionProgram {
    // The co-op folder is created before any save needs it. A three-point player route is laid,
    // the mission is generated, and the messages from that are cleared so a save sees only its
    // own.
    CreatedMission() {
        fs::create_directories(mainSV().CoopMisDir);
        chooseMap("Crimea");
        window().cboPlyrPlane1.setText("P_51D20NA");
        window().cboAIPlane1.setText("BF_109G6");
        layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
        window().imgCreate.userClick();
        test.platform().clearMessages();
    }
    // The save dialog is the application's single fmSaveAs form, so settings made on it carry over
    // from one save to the next.
    fmSaveAs& dialog() { return test.app().form<fmSaveAs>(); }
    // Types the title and clicks Save Mission; the titles of the messages shown.
    std::vector<std::string> save(const std::string& title, SaveKind kind = SaveKind::SinglePlayer) {
        // Messages are cleared here as well, so the titles returned belong to this save alone.
        test.platform().clearMessages();
        dialog().txtMissionName.userEditText(title);
        (kind == SaveKind::Coop ? dialog().optCoOp : dialog().optSingle).userClick();
        // Save Mission is clicked after the title and the kind are set, so the save reads both.
        dialog().imgCreate.userClick();
        std::vector<std::string> titles;
        for (const auto& message : test.platform().messages())
            titles.push_back(message.request.title);
        return titles;
    }
    // Paths are built from the shared state's folders at call time, so an empty name gives the
    // folder itself.
    fs::path single(const std::string& name) const { return fs::path(mainSV().SingleMisDir) / name; }
    fs::path coop(const std::string& name) const { return fs::path(mainSV().CoopMisDir) / name; }
};

// "  Dawn Patrol.  " trims to "Dawn Patrol.". The file name drops the final dot and becomes "Dawn
// Patrol.mis", while the properties Name line keeps "Dawn Patrol.". "Dusk.." loses one dot, so its
// files are "Dusk..mis" and "Dusk..properties". A title already taken in one folder is refused
// there and accepted in the other.
TEST(SaveMission, SavesTheStoreAndItsDescriptionUnderTheTrimmedTitle) {
    CreatedMission m;
    ASSERT_TRUE(fs::exists(m.missionFile()));
    EXPECT_TRUE(m.save("  Dawn Patrol.  ").empty());

    // The same bytes as the generated mission, under the title without blanks and its final dot.
    EXPECT_EQ(FileBytes(m.single("Dawn Patrol.mis")), FileBytes(m.missionFile()));
    // Each properties line begins with a blank and ends in "\r\n", and the description holds its
    // breaks as the two characters backslash and n.
    const std::string props = FileBytes(m.single("Dawn Patrol.properties"));
    EXPECT_TRUE(props.starts_with(" Name Dawn Patrol.\r\n Short Sortiva - Aerial Combat (Crimea)\r\n"
                                  " Description Mission Briefing:\\n\\nBattle for air superiority.\\n\\n"))
        << props;
    EXPECT_TRUE(props.ends_with("\r\n"));
    // After a save the label carries the saved note until the title is typed in again.
    EXPECT_EQ(m.dialog().lblMissionName.caption(), "Enter Mission Title - File Saved.");
    // Typing in the title clears the note.
    m.dialog().txtMissionName.userKeyUp('A', 0);
    EXPECT_EQ(m.dialog().lblMissionName.caption(), "Enter Mission Title");

    // A second save under the same title is refused; the other folder takes it.
    EXPECT_EQ(m.save("Dawn Patrol"), std::vector<std::string>{"Mission File File Exists"});
    // The message text separates its paragraphs with bare "\r" characters.
    EXPECT_EQ(m.test.platform().messages().at(0).request.text,
              "A mission with that name already exists in the Sortiva folder.\r\rPlease use a different name and "
              "save again.");
    // The co-op folder has no mission of this name, so the same title saves there.
    EXPECT_TRUE(m.save("Dawn Patrol", SaveKind::Coop).empty());
    EXPECT_TRUE(fs::exists(m.coop("Dawn Patrol.properties")));

    // Two final dots lose one: the file keeps the other before its extension.
    EXPECT_TRUE(m.save("Dusk..").empty());
    // The file name takes the trimmed title less one dot, and then the extension.
    EXPECT_TRUE(fs::exists(m.single("Dusk..mis")));
    EXPECT_TRUE(fs::exists(m.single("Dusk..properties")));
}

// The same title is saved in both kinds. The co-op copy must equal the single-player copy with its
// only line starting with "  player " removed, and every other line kept in order.
TEST(SaveMission, CoopCopyLeavesOutOnlyThePlayerLine) {
    CreatedMission m;
    ASSERT_TRUE(m.save("Mission A").empty());
    ASSERT_TRUE(m.save("Mission A", SaveKind::Coop).empty());
    // getline splits on '\n' only, so each line keeps its '\r', and both files are split the same
    // way.
    auto lines = [](const fs::path& path) {
        std::vector<std::string> result;
        std::ifstream in(path, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    };
    std::vector<std::string> single = lines(m.single("Mission A.mis"));
    const std::vector<std::string> coop = lines(m.coop("Mission A.mis"));
    const auto player = std::find_if(single.begin(), single.end(),
                                     [](const std::string& line) { return line.starts_with("  player "); });
    // A fatal check, so erase is never called with end().
    ASSERT_NE(player, single.end());
    single.erase(player);
    EXPECT_EQ(coop, single);
}

// The store is rebuilt by hand with "  player g0100" as its seventh line. The co-op file holds the
// other seven lines, each ended by "\r\n".
TEST(SaveMission, CoopCopyDropsThePlayerLineWhereverItStands) {
    CreatedMission m;
    // A store whose player line is not the sixth: the sixth stays, the player line goes.
    m.window().lstQuickMisFile.clear();
    for (const char* line : {"[MAIN]", "  MAP Crimea/load.ini", "  TIME 12.0", "  CloudType 0", "  army 1",
                             "  CloudHeight 1000.0", "  player g0100", "  playerNum 0"})
        m.window().lstQuickMisFile.addItem(line);
    ASSERT_TRUE(m.save("Odd", SaveKind::Coop).empty());
    EXPECT_EQ(FileBytes(m.coop("Odd.mis")),
              "[MAIN]\r\n  MAP Crimea/load.ini\r\n  TIME 12.0\r\n  CloudType 0\r\n  army 1\r\n"
              "  CloudHeight 1000.0\r\n  playerNum 0\r\n");
}

// A blank or lone-dot title gives Mission Name Error. Path parts, a drive prefix, device names
// with or without a dot or extension, control characters, '?' and characters outside Windows-1252
// each give Invalid Mission Name. No refused title may add or remove anything in the single-player
// folder or two levels above it.
TEST(SaveMission, RefusedTitlesWriteNothing) {
    struct Case {
        const char* title;
        const char* messageTitle;
    };
    const Case cases[] = {
        {"   ", "Mission Name Error"},     {".", "Mission Name Error"},
        {"..\\Escape", "Invalid Mission Name"}, {"../Escape", "Invalid Mission Name"},
        {"sub/name", "Invalid Mission Name"},   {"C:name", "Invalid Mission Name"},
        {"..", "Invalid Mission Name"},         {"CON", "Invalid Mission Name"},
        {"nul.", "Invalid Mission Name"},       {"com1.txt", "Invalid Mission Name"},
        {"Tab\tName", "Invalid Mission Name"},  {"What?", "Invalid Mission Name"},
        {"\xD0\x9C\xD0\xB8\xD1\x81\xD1\x81\xD0\xB8\xD1\x8F", "Invalid Mission Name"},  // "Миссия"
    };
    CreatedMission m;
    // The folder two levels above the single-player folder is listed too, so a file written
    // outside the mission folder would show in the comparison.
    const fs::path parent = fs::path(mainSV().SingleMisDir).parent_path().parent_path();
    const auto singleBefore = FolderNames(m.single(""));
    const auto parentBefore = FolderNames(parent);
    for (const Case& c : cases) {
        EXPECT_EQ(m.save(c.title), std::vector<std::string>{c.messageTitle}) << c.title;
        // No refusal may leave the saved note on the label.
        EXPECT_NE(m.dialog().lblMissionName.caption(), "Enter Mission Title - File Saved.") << c.title;
    }
    // Equal sorted listings before and after show that none of the refused titles wrote a file.
    EXPECT_EQ(FolderNames(m.single("")), singleBefore);
    EXPECT_EQ(FolderNames(parent), parentBefore);
    // A lone blank trims to an empty title, and its message text is checked.
    m.save(" ");
    EXPECT_EQ(m.test.platform().messages().at(0).request.text, "Please enter a valid mission name.");
    // A title the properties file could not hold is named in its message, with its first character that
    // the file cannot hold, as the folder dialog names a folder; one of Windows-1252 letters saves.
    m.save("  \xD0\x9C\xD0\xB8\xD1\x81\xD1\x81\xD0\xB8\xD1\x8F ");
    EXPECT_EQ(m.test.platform().messages().at(0).request.text,
              "The title \"\xD0\x9C\xD0\xB8\xD1\x81\xD1\x81\xD0\xB8\xD1\x8F\" has the character \"\xD0\x9C\" (U+041C), "
              "which single-byte Windows text cannot hold: Sortiva cannot keep it in its mission files.\rPlease "
              "choose a title that has no such character.");
    // A title whose characters all fit Windows-1252 saves with no message.
    EXPECT_TRUE(m.save("Raid d'\xC3\xA9t\xC3\xA9").empty());
}

// LanguageIndex 1 with LanguageOffset 5000 selects the French texts for the saved note, the
// existing-file message and the empty-name message.
TEST(SaveMission, FrenchMessages) {
    CreatedMission m;
    modVar().LanguageIndex = 1;
    modVar().LanguageOffset = 5000;
    ASSERT_TRUE(m.save("Taken").empty());
    // The French saved note shows that the label follows the chosen language.
    EXPECT_EQ(m.dialog().lblMissionName.caption(), "Entrez le Titre de la Mission - Fichier Enregistré.");
    ASSERT_EQ(m.save("Taken"), std::vector<std::string>{"Le Fichier de Mission Existe"});
    EXPECT_EQ(m.test.platform().messages().at(0).request.text,
              "Une mission de ce nom existe déjà dans le dossier Sortiva.\r\rVeuillez choisir un autre nom et "
              "enregistrer de nouveau.");
    // The blank title is refused with the French title and text.
    ASSERT_EQ(m.save(" "), std::vector<std::string>{"Nom de Mission Non Valide"});
    EXPECT_EQ(m.test.platform().messages().at(0).request.text, "Veuillez saisir un nom de mission valide");
}

// The description window's text goes into the properties file, single-byte Windows text: a character that
// the file cannot hold, typed or pasted, refuses the save with the character named and neither file
// written, as a title does; "\u20AC" (byte 0x80) is held, and a line break is kept in the file's own way,
// as "\n" within the description's one line. In both interface languages.
TEST(SaveMission, ADescriptionTheFileCannotHoldIsRefusedWithNothingWritten) {
    struct Case {
        const char* typed;
        const char* named;    // the character as the message names it; null when the save goes through
        const char* written;  // the description line's end when it does
    };
    const Case cases[] = {
        {"Second \u0142 x \u20AC y", "\"\u0142\" (U+0142)", nullptr},
        {"\u015Bwit", "\"\u015B\" (U+015B)", nullptr},
        {"Flak \u03A9", "\"\u03A9\" (U+03A9)", nullptr},
        {"Second x \u20AC y", nullptr, "Second x \x80 y"},
        {"First line\r\nSecond line", nullptr, "First line\\nSecond line"},
    };
    // The full message is checked only for the first case, which contains U+0142, in each of the
    // two languages.
    const struct {
        int language;
        const char* title;
        const char* text;
    } languages[] = {
        {0, "Invalid Mission Description",
         "The mission description has the character \"\u0142\" (U+0142), which single-byte Windows text cannot "
         "hold: Sortiva cannot keep it in the mission's properties file.\rPlease remove it from the text of "
         "\"Mission Description...\": nothing has been saved."},
        {1, "Description de Mission Non Valide",
         "La description de la mission contient le caract\u00E8re \"\u0142\" (U+0142), que le texte Windows sur un "
         "octet ne peut pas contenir : Sortiva ne peut pas le garder dans le fichier de propri\u00E9t\u00E9s de la "
         "mission.\rVeuillez le retirer du texte de \"Description de la Mission...\" : rien n'a \u00E9t\u00E9 "
         "enregistr\u00E9."},
    };
    // Each language gets a fresh mission, and the language is set on the shared state after it is
    // built, just before the saves.
    for (const auto& language : languages) {
        CreatedMission m;
        modVar().LanguageIndex = language.language;
        modVar().LanguageOffset = 5000 * language.language;
        fmMisDescription& description = m.test.app().form<fmMisDescription>();
        int number = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language.title) + ": " + c.typed);
            // Titles "Case 1" to "Case 5" give each case its own file names, so a refusal cannot
            // be confused with a leftover file.
            const std::string title = "Case " + std::to_string(++number);
            description.txtUserdescription.userEditText(c.typed);
            const std::vector<std::string> shown = m.save(title);
            if (c.named) {
                EXPECT_EQ(shown, std::vector<std::string>{language.title});
                EXPECT_FALSE(fs::exists(m.single(title + ".mis"))) << "nothing of the save is written";
                EXPECT_FALSE(fs::exists(m.single(title + ".properties")));
                // A refused description leaves the label on UIString(63) in the current language
                // rather than the saved note.
                EXPECT_EQ(m.dialog().lblMissionName.caption(), UIString(63));
                // Stops before reading message 0 when the count is not one, since at(0) would
                // throw on an empty list.
                if (shown.size() != 1) continue;
                const std::string& text = m.test.platform().messages().at(0).request.text;
                EXPECT_NE(text.find(c.named), std::string::npos) << text;
                // Only the first case, U+0142, has its whole text compared with the language's
                // full message.
                if (number == 1) EXPECT_EQ(text, language.text);
                continue;
            }
            ASSERT_TRUE(shown.empty());
            const std::string props = FileBytes(m.single(title + ".properties"));
            EXPECT_TRUE(props.ends_with(std::string(c.written) + "\r\n")) << props;
            // Name, Short and Description make three lines; a typed "\r\n" becomes the two
            // characters backslash and n inside the description, so the count stays three.
            EXPECT_EQ(std::count(props.begin(), props.end(), '\n'), 3) << "the file keeps its three lines";
            EXPECT_TRUE(fs::exists(m.single(title + ".mis")));
            // Removing the files means the next language's pass, which numbers its titles from 1
            // again, meets no earlier file under the same name.
            fs::remove(m.single(title + ".properties"));
            fs::remove(m.single(title + ".mis"));
        }
    }
}

// A directory where a file should go makes that write fail. When the mission file fails, no
// properties file is written and the label stays on the plain prompt. When the properties file
// fails, the mission file written before it stays, and the failure is reported all the same.
TEST(SaveMission, AFailedWriteIsReportedAndNotCalledSaved) {
    CreatedMission m;
    // A folder where the mission file would go: the replace cannot put a file there.
    fs::create_directory(m.single("Blocked.mis"));
    // Blocked.mis is a directory, so the mission file cannot be written and the save reports the
    // failure.
    EXPECT_EQ(m.save("Blocked"), std::vector<std::string>{"Unable To Write Mission"});
    EXPECT_FALSE(fs::exists(m.single("Blocked.properties")));
    EXPECT_EQ(m.dialog().lblMissionName.caption(), "Enter Mission Title");

    // A properties file that cannot be written is reported too, after the mission file.
    fs::create_directory(m.single("Half.properties"));
    EXPECT_EQ(m.save("Half"), std::vector<std::string>{"Unable To Write Mission"});
    // The mission file is written before the properties file, so it stays after the properties
    // write fails.
    EXPECT_TRUE(fs::exists(m.single("Half.mis")));
    EXPECT_EQ(m.dialog().lblMissionName.caption(), "Enter Mission Title");
}

// With Use Template ticked, the template lines are written after the mission's own lines, and the
// saved file equals the generated one. The empty template line is not written, as the expected end
// shows with no blank line before "[Buildings]".
TEST(SaveMission, TemplateLinesFollowTheStoreAsInTheQuickMissionFile) {
    CreatedMission m;
    quickMisSV().TemplateLines = {"[NStationary]", "  1_Static vehicles.planes.Plane$I_16TYPE24 1 100 200 0", "",
                                  "[Buildings]"};
    m.window().chkUseTemplate.setValue(1);
    // The mission is generated again with the template on before saving, because the save copies
    // the generated file.
    m.window().imgCreate.userClick();
    ASSERT_TRUE(m.save("Templated").empty());
    const std::string saved = FileBytes(m.single("Templated.mis"));
    EXPECT_EQ(saved, FileBytes(m.missionFile()));
    EXPECT_TRUE(saved.ends_with("\r\n  1_Static vehicles.planes.Plane$I_16TYPE24 1 100 200 0\r\n[Buildings]\r\n"));
}

// The dialog is opened three times, and each time the handler records its title and kind. Close
// (imgCancel) keeps the typed "Kept" and the Co-op choice for the next opening. A title-bar close
// resets the dialog, so the third opening again shows an empty title and single-player.
TEST(SaveMission, CloseKeepsTheDialogAndTheTitleBarDiscardsIt) {
    CreatedMission m;
    std::vector<std::string> shown;
    m.test.platform().onModal("fmSaveAs", [&](ui::Form& form) {
        auto& dialog = static_cast<fmSaveAs&>(form);
        // Each opening is recorded as "title/kind", read before the handler changes anything.
        shown.push_back(dialog.txtMissionName.text() + (dialog.optCoOp.value() ? "/coop" : "/single"));
        dialog.txtMissionName.userEditText("Kept");
        dialog.optCoOp.userClick();
        dialog.imgCancel.userClick();
    });
    m.window().imgSaveAs.userClick();
    m.test.platform().onModal("fmSaveAs", [&](ui::Form& form) {
        auto& dialog = static_cast<fmSaveAs&>(form);
        shown.push_back(dialog.txtMissionName.text() + (dialog.optCoOp.value() ? "/coop" : "/single"));
        dialog.userClose();
    });
    m.window().imgSaveAs.userClick();
    m.test.platform().onModal("fmSaveAs", [&](ui::Form& form) {
        auto& dialog = static_cast<fmSaveAs&>(form);
        shown.push_back(dialog.txtMissionName.text() + (dialog.optCoOp.value() ? "/coop" : "/single"));
        dialog.imgCancel.userClick();
    });
    m.window().imgSaveAs.userClick();
    // Only the opening after a Close shows the values typed before it.
    EXPECT_EQ(shown, (std::vector<std::string>{"/single", "Kept/coop", "/single"}));
}

// The description window opens with automatic description ticked, a fixed single border and no
// minimise or maximise buttons. Its title-bar close is refused, while OK closes it and keeps the
// typed text. The save then writes that text after the "Mission Briefing:" heading.
TEST(SaveMission, DescriptionWindowKeepsItsTextAndRefusesTheTitleBarClose) {
    CreatedMission m;
    fmMisDescription& description = m.test.app().form<fmMisDescription>();
    EXPECT_EQ(description.chkAutoDesc.value(), 1);
    EXPECT_EQ(description.borderStyle(), ui::BorderStyle::FixedSingle);
    EXPECT_FALSE(description.minMaxButtons());
    int openings = 0;
    m.test.platform().onModal("fmMisDescription", [&](ui::Form& form) {
        auto& window = static_cast<fmMisDescription&>(form);
        ++openings;
        // The preview is in place before the window shows.
        EXPECT_EQ(window.lblHeader.caption().substr(0, 28), "Battle for air superiority.\r");
        EXPECT_TRUE(window.lblAllied.caption().starts_with("Allied Group 1 - ")) << window.lblAllied.caption();
        window.userClose();
        EXPECT_TRUE(window.visible()) << "the title bar's close is refused";
        window.txtUserdescription.userEditText("My own words");
        // Clicking the ticked box clears automatic description, so the typed words are used.
        window.chkAutoDesc.userClick();
        window.imgOk.userClick();
    });
    m.dialog().imgAddDesc.userClick();
    // The window opened once, and OK closed it.
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(description.visible());
    EXPECT_EQ(description.txtUserdescription.text(), "My own words");

    ASSERT_TRUE(m.save("Own Words").empty());
    const std::string props = FileBytes(m.single("Own Words.properties"));
    // The typed text follows the heading and its two escaped breaks on the description line.
    EXPECT_TRUE(props.ends_with(" Description Mission Briefing:\\n\\nMy own words\r\n")) << props;
}

}  // namespace
}  // namespace sortiva
