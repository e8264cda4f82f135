// The map pictures of the quick-mission window.
#include "shell/map_pictures.h"

#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/language.h"
#include "shell/message_boxes.h"
#include "shell/program_paths.h"
#include "shell/shared_routines.h"
#include "shell/window_pictures.h"

namespace sortiva {
namespace {

// Named values for the table's navalSupport column, so that each row reads navSup or noNavSup
// rather than a bare true or false.
constexpr bool navSup = true, noNavSup = false;
// Short names for the French-message column of the rows below.
constexpr FrenchMapMessage none = FrenchMapMessage::None, general = FrenchMapMessage::General;

// MapPictureFilesFor searches these rows in order and takes the first row whose maps hold the map.
// A row's maps are either string-table numbers or fixed names. Channel - Cannon has no
// high-density row, so on a screen not at 96 dpi that map gets neither picture nor message.
// Okinawa and New Guinea give the 96 dpi message name in their high-density rows as well.
constexpr MapPictureFiles mapPictureTable[] = {
    // maps, picture base, naval-support picture, message at 96 dpi, message at other densities
    {{216, 217}, "Pacific", navSup, {"Pacific Map", general}, {{"PacificDPI120 Map", general}}},
    {{224, 225}, "Ardennes", noNavSup, {"Ardennes Map", FrenchMapMessage::Ardennes},
     {{"ArdennesDPI120 Map", FrenchMapMessage::Ardennes}}},
    {{"Norway Winter", "Norway"}, "Norway", navSup, {"Norway Map", none}, {{"NorwayDPI120 Map", none}}},
    {{"Singapore"}, "Singapore", navSup, {"Singapore Map", none}, {{"SingaporeDPI120 Map", none}}},
    {{"Sakishima"}, "Sakishima", navSup, {"Sakishima Map", none}, {{"SakishimaDPI120 Map", none}}},
    {{"Manchuria"}, "Manchuria", navSup, {"Manchuria Map", none}, {{"ManchuriaDPI120 Map", none}}},
    {{"Bessarabia"}, "Bessarabia", navSup, {"Bessarabia Map", none}, {{"BessarabiaDPI120 Map", none}}},
    {{"Malta"}, "Malta", navSup, {"Malta Map", none}, {{"MaltaDPI120 Map", none}}},
    {{"Malvinas/Falklands"}, "Falklands", navSup, {"Malvinas/Falklands Map", none},
     {{"Malvinas/FalklandsDPI120 Map", none}}},
    {{"Channel - kt"}, "kt_channel", navSup, {"Channel - kt Map", none}, {{"Channel - ktDPI120 Map", none}}},
    {{"Channel - Cannon"}, "Cannon Channel", navSup, {"Cannon Channel Map", none}, std::nullopt},
    {{"Darwin"}, "Darwin", navSup, {"Darwin Map", none}, {{"DarwinDPI120 Map", none}}},
    {{"Sardegna"}, "Sardegna", navSup, {"Sardegna Map", none}, {{"SardegnaDPI120 Map", none}}},
    {{"M.T.O"}, "MTO", navSup, {"M.T.O Map", none}, {{"MTODPI120 Map", none}}},
    {{"Murmansk Winter", "Murmansk Summer"}, "Murmansk", navSup, {"Murmansk Map", none},
     {{"MurmanskDPI120 Map", none}}},
    {{"Italy (Fiction)"}, "Italy (Fiction)", navSup, {"Italy (Fiction) Map", none},
     {{"Italy (Fiction)DPI120 Map", none}}},
    {{"Kiev"}, "Kiev", noNavSup, {"Kiev Map", none}, {{"KievDPI120 Map", none}}},
    {{"Slovakia Winter", "Slovakia"}, "Slovakia", noNavSup, {"Slovakia Map", none},
     {{"SlovakiaDPI120 Map", general}}},
    {{"The Slot 1944"}, "The Slot", navSup, {"The Slot Map", none}, {{"The SlotDPI120 Map", none}}},
    {{"Burma"}, "Burma", noNavSup, {"Burma Map", none}, {{"BurmaDPI120 Map", none}}},
    {{204}, "Crimea", navSup, {"Crimea Map", general}, {{"CrimeaDPI120 Map", general}}},
    {{205}, "Desert", navSup, {"Desert Map", general}, {{"DesertDPI120 Map", general}}},
    {{"Desert Online"}, "Desert Online", navSup, {"Desert Online Map", general},
     {{"Desert OnlineDPI120 Map", general}}},
    {{214}, "Online 3", noNavSup, {"Online 3 Map", general}, {{"Online 3DPI120 Map", general}}},
    {{215}, "Online Concentric Islands", navSup, {"Online Concentric Islands Map", general},
     {{"Online Concentric IslandsDPI120 Map", general}}},
    {{209}, "Midway", navSup, {"Midway Map", general}, {{"MidwayDPI120 Map", general}}},
    {{210, 211}, "Moscow", noNavSup, {"Moscow Map", general}, {{"MoscowDPI120 Map", general}}},
    {{220, 221}, "Stalingrad", noNavSup, {"Stalingrad Map", general}, {{"StalingradDPI120 Map", general}}},
    {{207}, "Gulf of Finland", navSup, {"Gulf of Finland Map", general},
     {{"Gulf of FinlandDPI120 Map", general}}},
    {{208}, "Kuban", navSup, {"Kuban Map", general}, {{"KubanDPI120 Map", general}}},
    {{219}, "Smolensk", noNavSup, {"Smolensk Map", general}, {{"SmolenskDPI120 Map", general}}},
    {{213}, "Normandy", navSup, {"Normandy Map", general}, {{"NormandyDPI120 Map", general}}},
    {{"Normandy March (Brit Base)", "Normandy January (Brit Base)"}, "Normandy Brit Base", navSup,
     {"Normandy Brit Base Map", general}, {{"Normandy Brit BaseDPI120 Map", general}}},
    {{203}, "Berlin", noNavSup, {"Berlin Map", general}, {{"BerlinDPI120 Map", general}}},
    {{"Okinawa"}, "Okinawa", navSup, {"Okinawa Map", general}, {{"Okinawa Map", general}}},
    {{212}, "New Guinea", navSup, {"New Guinea Map", general}, {{"New Guinea Map", general}}},
    {{222}, "Tarawa", navSup, {"Tarawa Map", general}, {{"TarawaDPI120 Map", general}}},
    {{223}, "Wake Island", navSup, {"Wake Island Map", general}, {{"Wake IslandDPI120 Map", general}}},
    {{206}, "Guadalcanal", navSup, {"Guadalcanal Map", general}, {{"GuadalcanalDPI120 Map", general}}},
    {{218}, "Palau", navSup, {"Palau Map", general}, {{"PalauDPI120 Map", general}}},
    {{"Kyushu"}, "Kyushu", navSup, {"Kyushu Map", general}, {{"KyushuDPI120 Map", general}}},
};

// For High the row's `high` must be set. MapPictureFilesFor returns only such rows for High, so
// any row reached through it meets this.
const MapPictureMessage& messageOf(const MapPictureFiles& row, MapDensity density) {
    return density == MapDensity::Normal ? row.normal : *row.high;
}

// Starts the second sentence of a message on a new line.
constexpr char CR = '\r';

// Shows the missing-picture message of the row's set, with no return value. In French with the
// General form, for example Pacific at 96 dpi, the message is UIString(926) + "Pacific Map" + " "
// + UIString(910) + ".", then a new line and UIString(927) + ".".
void ShowMissingMapMessage(const MapPictureFiles& row, MapDensity density) {
    const MapPictureMessage& message = messageOf(row, density);
    const std::string name(message.name);
    // The row's French form is used only when LanguageIndex is 1; any other language gets the
    // English text, whatever the row holds.
    const FrenchMapMessage form = modVar().LanguageIndex == 1 ? message.french : FrenchMapMessage::None;
    switch (form) {
    case FrenchMapMessage::None:
        ShowMessage("Map File Missing",
                    "The Sortiva " + name + " could not be found." + CR +
                        "It may have been deleted, renamed or moved to another location.",
                    ui::MessageIcon::Warning);
        return;
    case FrenchMapMessage::General:
        ShowMessage(UIString(956),
                    UIString(926) + name + " " + UIString(910) + "." + CR + UIString(927) + ".",
                    ui::MessageIcon::Warning);
        return;
    case FrenchMapMessage::Ardennes:
        // The Ardennes text is built wholly from string-table entries, and the row's name is not
        // used. Only its middle entry depends on density: 1021 at 96 dpi, 1025 otherwise.
        ShowMessage(UIString(1024),
                    UIString(1020) + UIString(density == MapDensity::Normal ? 1021 : 1025) + UIString(1022) + CR +
                        UIString(1023),
                    ui::MessageIcon::Warning);
        return;
    }
}

// The picture of a file of the folder "Maps"; null when the file is missing or no picture.
ui::Picture MapsFolderPicture(const std::string& fileName) {
    // Testing for the file first turns a missing file into an empty picture, which the callers
    // test, instead of a load attempt.
    const std::string path = ProgramPath("Maps\\" + fileName);
    if (!FileExists(path)) return {};
    return LoadPictureFile(path);
}

}  // namespace

// Gives the rows of both densities in table order. A caller that works with High must skip rows
// whose `high` is empty.
std::span<const MapPictureFiles> MapPictureTable() {
    return mapPictureTable;
}

// For Normal every row counts. For High only rows with a high-density message count, so a map
// found only in a 96 dpi row gives null rather than that row.
const MapPictureFiles* MapPictureFilesFor(std::string_view map, MapDensity density) {
    for (const MapPictureFiles& row : mapPictureTable)
        if ((density == MapDensity::Normal || row.high) && row.maps.contains(map)) return &row;
    return nullptr;
}

// For base "Pacific" this gives "Pacific Map.jpg" and "Pacific Sup Map.jpg" at 96 dpi. At other
// densities it gives "PacificDPI120 Map.jpg", with no blank before DPI120, and "Pacific SupDPI120
// Map.jpg".
std::string MapPictureFileName(const MapPictureFiles& row, MapPictureKind kind, MapDensity density) {
    const std::string base(row.base);
    if (density == MapDensity::Normal) return base + (kind == MapPictureKind::Map ? " Map.jpg" : " Sup Map.jpg");
    return base + (kind == MapPictureKind::Map ? "DPI120 Map.jpg" : " SupDPI120 Map.jpg");
}

// The density comes from IsNormalDpi, and the row from the current map's text.
void LoadMapPictures() {
    const MapDensity density = IsNormalDpi() ? MapDensity::Normal : MapDensity::High;
    const MapPictureFiles* row = MapPictureFilesFor(CurrentMap(), density);
    // A map with no row in this density's set loads nothing and shows no message.
    if (!row) return;
    const ui::Picture map = MapsFolderPicture(MapPictureFileName(*row, MapPictureKind::Map, density));
    // The message is given and neither window picture is touched, so both keep what they showed
    // before.
    if (!map) {
        ShowMissingMapMessage(*row, density);
        return;
    }
    // The map picture is set before the naval-support one; a row without naval support stops right
    // after it.
    fmQuickMis& window = app().form<fmQuickMis>();
    window.picMap.setPicture(map);
    // Rows marked noNavSup leave picNavSup holding the previous map's mask.
    if (!row->navalSupport) return;
    // A missing naval-support file is passed over quietly, and picNavSup keeps the picture it
    // held.
    if (const ui::Picture water = MapsFolderPicture(MapPictureFileName(*row, MapPictureKind::NavalSupport, density)))
        window.picNavSup.setPicture(water);
}

}  // namespace sortiva
