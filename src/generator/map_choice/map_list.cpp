// The map list that each plane list offers.
#include "generator/map_choice/map_list.h"

#include "generator/dialogs/fmMapList.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/list_entry_texts.h"
#include "shell/main_sv.h"

namespace sortiva {
namespace {

// Short names so each row below reads as four columns; WithModContent offers the map only while
// mod content is allowed.
constexpr Offered no = Offered::No, yes = Offered::Yes, mod = Offered::WithModContent;

// Each row names a map either by string-table entry number, with the map named in its trailing
// comment, or by fixed text, then says what the All, Ace Expansion, Pacific Fighters and Mods
// lists offer. Row order is both the order of the list and the order of the searches. Example:
// Ardennes Winter {225, mod, yes, no, yes} appears under All only with mod content, under Ace
// Expansion and Mods always, and never under Pacific Fighters.
constexpr PlaneListMaps planeListMaps[] = {
    // map, All, Ace Expansion, Pacific Fighters, Mods
    {224, yes, yes, no, no},   // Ardennes Summer
    {225, mod, yes, no, yes},  // Ardennes Winter
    {203, yes, yes, no, no},   // Berlin
    {"Bessarabia", yes, no, no, no},
    {"Burma", yes, no, no, no},
    {"Channel - kt", mod, no, no, yes},
    {204, yes, yes, no, no},  // Crimea
    {"Darwin", mod, no, no, yes},
    {205, yes, yes, no, no},  // Desert
    {"Desert Online", yes, no, no, no},
    {206, yes, no, yes, no},  // Guadalcanal
    {207, yes, yes, no, no},  // Gulf of Finland
    {"Italy (Fiction)", yes, no, no, no},
    {"Kiev", yes, no, no, no},
    {208, yes, yes, no, no},  // Kuban
    {"Kyushu", yes, no, yes, no},
    {"M.T.O", yes, no, no, no},
    {"Malta", mod, no, no, yes},
    {"Malvinas/Falklands", mod, no, no, yes},
    {"Manchuria", yes, no, no, no},
    {209, yes, no, yes, no},  // Midway
    {210, yes, yes, no, no},  // Moscow Summer
    {211, yes, yes, no, no},  // Moscow Winter
    {"Murmansk Summer", yes, no, no, no},
    {"Murmansk Winter", yes, no, no, no},
    {212, yes, no, yes, no},  // New Guinea
    {213, yes, yes, no, no},  // Normandy
    {"Normandy January (Brit Base)", mod, no, no, yes},
    {"Normandy March (Brit Base)", mod, no, no, yes},
    {"Norway", yes, no, no, no},
    {"Norway Winter", mod, no, no, yes},
    {"Okinawa", yes, no, yes, no},
    {214, yes, yes, no, no},   // Online 3
    {215, yes, yes, no, no},   // Online Concentric Islands
    {216, yes, yes, yes, no},  // Pacific
    {217, yes, yes, no, no},   // Pacific (Reduced Palms)
    {218, yes, no, yes, no},   // Palau
    {"Sakishima", mod, no, no, yes},
    {"Sardegna", mod, no, no, yes},
    {"Singapore", yes, no, no, no},
    {"Slovakia", yes, no, no, no},
    {"Slovakia Winter", yes, no, no, yes},
    {219, yes, yes, no, no},  // Smolensk
    {220, yes, yes, no, no},  // Stalingrad Summer
    {221, yes, yes, no, no},  // Stalingrad Winter
    {222, yes, no, yes, no},  // Tarawa
    {"The Slot 1944", mod, no, no, yes},
    {223, yes, no, yes, no},  // Wake Island
};

// Reads the row's column for the given list.
Offered OfferedBy(const PlaneListMaps& row, PlaneList list) {
    switch (list) {
        case PlaneList::All:
            return row.all;
        case PlaneList::AceExpansion:
            return row.aceExpansion;
        case PlaneList::PacificFighters:
            return row.pacificFighters;
        case PlaneList::Mods:
            return row.mods;
    }
    // Reached only for a PlaneList value outside the four enumerators, which then offers nothing.
    return Offered::No;
}

}  // namespace

// A view of the static table, valid for the program's whole run.
std::span<const PlaneListMaps> PlaneListMapTable() {
    return planeListMaps;
}

std::optional<PlaneList> PlaneListNamed(const std::string& text, bool modContent) {
    // "All" may stand in the list in the language of the start, which need not be the interface's.
    if (IsEntryText(text, 482)) return PlaneList::All;
    if (text == "Ace Expansion") return PlaneList::AceExpansion;
    if (text == "Pacific Fighters") return PlaneList::PacificFighters;
    // Without mod content the Mods text names no list, so SetMapList leaves the map list as it is.
    if (text == "Mods" && modContent) return PlaneList::Mods;
    return std::nullopt;
}

// Example: for PacificFighters the rows marked yes in that column give Guadalcanal, Kyushu, Midway
// and the rest as display names in table order; no row has mod in that column, so modContent makes
// no difference there.
std::vector<std::string> MapsOfPlaneList(PlaneList list, bool modContent) {
    std::vector<std::string> maps;
    for (const PlaneListMaps& row : planeListMaps) {
        const Offered offered = OfferedBy(row, list);
        if (offered == Offered::Yes || (offered == Offered::WithModContent && modContent))
            maps.emplace_back(MapDisplayName(row.map));
    }
    return maps;
}

// Rows named by fixed text (entry 0) are skipped, so such a name falls through and comes back
// unchanged; the first entry row whose text matches gives the string table's text for that entry.
std::string StoredMapName(std::string_view displayName) {
    for (const PlaneListMaps& row : planeListMaps)
        if (row.map.entry != 0 && IsEntryText(displayName, row.map.entry)) return app().strings().text(row.map.entry);
    return std::string(displayName);
}

// The reverse of StoredMapName: a matching entry row yields the map's display name, and anything
// else is returned as given.
std::string DisplayedMapName(std::string_view storedName) {
    for (const PlaneListMaps& row : planeListMaps)
        if (row.map.entry != 0 && IsEntryText(storedName, row.map.entry)) return std::string(MapDisplayName(row.map));
    return std::string(storedName);
}

void SetMapList(int FmHt, int LstHt) {
    const bool modContent = mainSV().AllowModContent != 0;
    const std::optional<PlaneList> list =
        PlaneListNamed(app().form<fmQuickMis>().cboPlaneLists.text(), modContent);
    // Returns before clearing, so the window keeps its earlier maps and heights.
    if (!list) return;
    fmMapList& window = app().form<fmMapList>();
    ui::ListBox& maps = window.lstMaps;
    // Cleared first, so a second call does not append a second copy of the maps.
    maps.clear();
    for (const std::string& map : MapsOfPlaneList(*list, modContent))
        maps.addItem(map);
    // Choosing the first map applies it, as a user's choice would.
    maps.setListIndex(0);
    // Heights are applied after filling, and only when a plane list was named.
    window.setHeight(FmHt);
    maps.setHeight(LstHt);
}

}  // namespace sortiva
