/*
 * Keeps the simulator's and the program's folders ready: it creates missing mission, co-op and
 * skin folders, copies the program's mission background into the simulator's NN folder, and finds
 * the simulator's air.ini and weapons file, preferring a copy under MODS\STD. Simulator files are
 * backed up into "IL-2 Backup Files" before StripEofMarkers rewrites them, and an existing backup
 * is never replaced, so it keeps the first copy taken.
 */
#include "shell/folder_upkeep.h"

#include <algorithm>

#include "core/paths.h"
#include "core/text_file.h"
#include "shell/app.h"
#include "shell/main_sv.h"
#include "shell/message_boxes.h"
#include "shell/program_paths.h"
#include "shell/shared_routines.h"

namespace sortiva {
namespace {

void createIfMissing(const std::string& folder) {
    if (!FolderExists(folder)) (void)CreateFolder(folder);
}

// The path of the program's backup copy of a simulator file with this file name.
std::string backupPath(std::string_view fileName) {
    return ProgramPath("IL-2 Backup Files\\" + std::string(fileName));
}

std::string fileNameOf(std::string_view path) {
    // Either separator counts, and a path with neither is returned whole; for example, "a\b/c.ini"
    // gives "c.ini".
    const std::size_t slash = path.find_last_of("\\/");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The twin under "MODS\STD\" when it exists, else the file under "Files\".
std::string modsOrFiles(std::string_view relative) {
    const std::string mods = mainSV().FBPath + "MODS\\STD\\" + std::string(relative);
    return FileExists(mods) ? mods : mainSV().FBPath + "Files\\" + std::string(relative);
}

bool backUp(const std::string& source, std::string_view fileName) {
    const std::string backup = backupPath(fileName);
    if (FileExists(backup)) return true;
    // Fails, making no backup, when the source is absent or the copy fails.
    return FileExists(source) && core::copyFile(source, backup);
}

}  // namespace

void CreateSingleMisFolders() {
    createIfMissing(mainSV().FBPath + "Missions\\Single\\NN\\");
    createIfMissing(mainSV().SingleMisDir);
}

void CreateCoopMisFolder() {
    createIfMissing(mainSV().CoopMisDir);
}

void CreateMissingSkinFolders() {
    const std::string& skins = mainSV().SkinsDir;
    for (const char* name : kSkinFolderNames) {
        const std::string folder = skins + name;
        // Stops at the first folder that cannot be created, leaving the later names uncreated.
        if (!FolderExists(folder) && !CreateFolder(folder)) return;
    }
}

bool InstallMissionBackground() {
    const std::string& fbPath = mainSV().FBPath;
    const std::string picture = ProgramPath("background.tga");
    // Each of DE and IN that has a background.mat copies the picture and that material into NN.
    // When both have one, IN's material is copied last and stays. When neither has one, nothing is
    // copied and the result is still true.
    for (const char* country : {"DE", "IN"}) {
        const std::string material = fbPath + "Missions\\Single\\" + country + "\\background.mat";
        if (!FileExists(material)) continue;
        if (!core::copyFile(picture, fbPath + "Missions\\Single\\NN\\background.tga")) return false;
        if (!core::copyFile(material, fbPath + "Missions\\Single\\NN\\background.mat")) return false;
    }
    return true;
}

std::string SimulatorAirIniPath() {
    return modsOrFiles("Com\\Maddox\\il2\\Objects\\air.ini");
}

std::string SimulatorWeaponsFilePath() {
    return modsOrFiles("i18n\\weapons_ru.properties");
}

bool BackupGameFiles() {
    const std::string folder = ProgramPath("IL-2 Backup Files");
    createIfMissing(folder);
    const bool air = backUp(SimulatorAirIniPath(), "air.ini");
    const bool weapons = backUp(SimulatorWeaponsFilePath(), "weapons_ru.properties");
    // Both copies are tried even when the first fails.
    return air && weapons;
}

bool StripEofMarkers(const std::string& source, const std::string& destination) {
    if (!FileExists(source)) {
        ShowMessage("File Not Found",
                    "An essential MOD support file was not found:\r\r" + source +
                        "\r\rThis feature is unable to operate without this and associated MOD files.\r\r"
                        "Tip: See help file for implementing mods with Notepad, or enquire in online forums.",
                    ui::MessageIcon::Critical);
        return false;
    }
    const auto bytes = core::readBytes(source);
    if (bytes) {
        std::string stripped = *bytes;
        // Ctrl-Z (0x1A) bytes are removed wherever they stand, not only at the end.
        stripped.erase(std::remove(stripped.begin(), stripped.end(), '\x1a'), stripped.end());
        // A file without marks is left alone: it is neither backed up nor written.
        if (stripped == *bytes && source == destination) return true;
        const std::string name = fileNameOf(destination);
        // An existing destination needs a backup under its file name first. BackupGameFiles makes
        // only air.ini and weapons_ru.properties, so any other name fails here unless its backup
        // already exists. A new destination needs no backup.
        if (FileExists(destination) && !FileExists(backupPath(name)) &&
            !(BackupGameFiles() && FileExists(backupPath(name)))) {
            ShowMessage("Backup Failed",
                        "Sortiva could not keep a backup copy of the file\r\r" + destination +
                            "\r\rin its folder \"IL-2 Backup Files\", so it has left the file unchanged.",
                        ui::MessageIcon::Warning);
            return false;
        }
        if (core::writeBytes(destination, stripped)) return true;
    }
    // Reached when the source cannot be read or the write fails.
    ShowMessage("File Error",
                "Sortiva could not rewrite the file\r\r" + destination + "\r\rIt has been left unchanged.",
                ui::MessageIcon::Warning);
    return false;
}

}  // namespace sortiva
