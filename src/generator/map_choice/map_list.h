#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "shell/maps.h"

namespace sortiva {

// The plane lists of the quick mission; each offers its own maps.
enum class PlaneList { All, AceExpansion, PacificFighters, Mods };

// Whether a plane list offers a map: never, always, or only while mod content is allowed.
enum class Offered { No, Yes, WithModContent };
struct PlaneListMaps {
    MapName map;
    Offered all, aceExpansion, pacificFighters, mods;
};
std::span<const PlaneListMaps> PlaneListMapTable();

// The plane list that a text of the plane-list choice names: "All" in either language, "Ace Expansion",
// "Pacific Fighters", or "Mods" while mod content is allowed; empty for any other text.
std::optional<PlaneList> PlaneListNamed(const std::string& text, bool modContent);
// The display names of the maps a plane list offers, in the order of the table.
std::vector<std::string> MapsOfPlaneList(PlaneList list, bool modContent);

// A map's name as a parameter file stores it: the English name of a map that a string-table entry names,
// so that the file reads back in either language; a fixed name as it stands.
std::string StoredMapName(std::string_view displayName);
// The display name, in the interface language, of the map that a stored name names in either language;
// the name itself when no map of the table is so named.
std::string DisplayedMapName(std::string_view storedName);

// Refills the map-list window with the maps of the plane list chosen in the quick-mission window and
// chooses the first of them, which applies it; then gives the window and its list these heights
// (twips). A text that names no plane list (or "Mods" without mod content) changes nothing.
void SetMapList(int FmHt, int LstHt);

}  // namespace sortiva
