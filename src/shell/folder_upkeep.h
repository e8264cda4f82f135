#pragma once

#include <string>

namespace sortiva {

// Upkeep of the simulator's folders and files that the program works in.

// Creates the folder FBPath followed by "Missions\Single\NN\", then SingleMisDir; ignores every failure.
void CreateSingleMisFolders();
// Creates the folder CoopMisDir; ignores a failure.
void CreateCoopMisFolder();

// Gives the program's single-player mission folder of the simulator ("Missions\Single\NN\") the program's
// background picture with the material file of the DE, then the IN folder, whichever are there. False
// when a copy failed (what was copied before it stays).
bool InstallMissionBackground();

// The twelve skin folders that the aircraft catalogue points to, created in SkinsDir where missing.
inline constexpr const char* kSkinFolderNames[] = {
    "BuffaloMkI",  "MustangIII",   "P-38L_Late",      "TempestMkV", "G4M2E",    "MXY-7-11",
    "Ki-100-I-Ko", "SpitfireMkVc", "SpitfireMkVc4xH", "P-47D",      "Yak-7BPF", "Yak-3R"};
// Creates the skin folders of kSkinFolderNames in SkinsDir where missing; stops quietly at the first
// failure.
void CreateMissingSkinFolders();

// The simulator's aircraft list and weapons text: under "MODS\STD\" when there, else under "Files\".
std::string SimulatorAirIniPath();
std::string SimulatorWeaponsFilePath();

// Keeps a first copy of the simulator's air.ini and weapons_ru.properties in the program's folder
// "IL-2 Backup Files"; a copy that exists is never replaced. True when both copies are there afterwards.
bool BackupGameFiles();

// Writes the bytes of `source` without its end-of-file marks (bytes of value 26) to `destination`,
// through the safe replace; a file cleaned in place is written only when it holds a mark. An existing
// destination is rewritten only when the program's backup folder
// holds a copy of that file (BackupGameFiles is asked for one first); otherwise, as when the source
// cannot be read, nothing changes and a message says so. A missing source is reported by a message.
// True when the destination now holds the stripped bytes.
bool StripEofMarkers(const std::string& source, const std::string& destination);

}  // namespace sortiva
