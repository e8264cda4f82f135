#pragma once

#include <string>

namespace sortiva {

class fmQuickMis;

// The skin folder of an aircraft as a native path: the skins folder followed by the aircraft's skin folder
// name (the skins folder itself for an aircraft without one); empty when that name is not a plain name
// and would lead out of the skins folder.
std::string AircraftSkinFolder(const std::string& aircraft);

// A skin file of the folder the file list shows.
std::string SkinFilePath(const std::string& folder, const std::string& fileName);

// How the quick-mission window prepares and opens its skins window.

// The skins window's eight plane labels take the eight chosen aircraft, player groups 1 to 4, then AI
// groups 1 to 4. Each label also records the aircraft for which its group's skins were chosen.
void SetSkinPlaneNames(fmQuickMis& window);

// Points the skins window's file list at the skin folder of the active group's aircraft, captions the
// window after it and shows it modally unless it is shown already. An aircraft without a known skin
// folder (or one whose name is no plain name) only gets the Skins button's tooltip "Skin directory not
// found for " and the aircraft; a known folder missing on disk leaves the file list where it was, and the
// window still opens.
void SetupSkinWindow(fmQuickMis& window);

// The Skins button: the preview or its note after the active group's skins, then the two above.
void OpenQuickMissionSkins(fmQuickMis& window);

}  // namespace sortiva
