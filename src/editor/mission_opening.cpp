/*
 * Builds the paths and title of a mission to open, then reads the mission and its properties file
 * into a new editor store along with the captions and messages the main window shows next.
 * OpenMission calls ReadMisFile first; on a reading error it returns only that error's message and
 * the caller's shown values, with no store. Otherwise it fills the store from the reading, reads
 * the properties file, sorts the flights, and only then derives the captions, since
 * MissionNameCaption needs misPath, misLines and propsLines already set.
 */
#include "editor/mission_opening.h"

#include "core/text_file.h"
#include "editor/editor_messages.h"
#include "editor/flight_lists.h"
#include "shell/language.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

// The path less its last four characters (the extension of a mission file).
std::string WithoutExtension(const std::string& path) {
    // A path shorter than four characters gives the empty text instead of letting size() - 4 wrap
    // around.
    return path.substr(0, path.size() >= 4 ? path.size() - 4 : 0);
}

std::string FileNameOf(const std::string& path) {
    // Both backslash and slash count as separators, so "C:\Missions/x.mis" gives "x.mis"; a path
    // with neither is returned whole.
    const auto separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace

MissionFiles ChosenMissionFiles(const std::string& chosenPath) {
    return {chosenPath, WithoutExtension(chosenPath) + ".properties", TrimBlanks(FileNameOf(chosenPath))};
}

MissionFiles QuickMissionFiles(const std::string& singleMisDir, const std::string& openTitle) {
    return {singleMisDir + "SortivaQuick.mis", singleMisDir + "SortivaQuick.properties", openTitle};
}

MissionOpening OpenMission(const MissionFiles& files, const EditorStore& open, const EditControlValues& shown,
                           const ReadingChoices& choices) {
    MissionOpening opening;
    opening.shown = shown;
    auto read = ReadMisFile(files.misPath, shown, choices);
    // The store stays empty here and shown keeps the values passed in, so the caller leaves the
    // open mission and window unchanged.
    if (const auto* error = std::get_if<ReadingError>(&read)) {
        opening.messages.push_back(ReadingErrorMessage(error->path, error->line));
        return opening;
    }
    MissionReading& reading = std::get<MissionReading>(read);

    EditorStore store;
    store.misPath = files.misPath;
    store.propsPath = files.propsPath;
    store.title = files.title;
    store.misLines = std::move(reading.misLines);
    store.misEncoding = reading.encoding;
    store.propsLines = ReadPropsFile(files.propsPath, store.propsEncoding);
    store.allFlights = std::move(reading.allFlights);
    store.playerGroup = reading.playerGroup.value_or(open.playerGroup);
    store.playerPlaneUnsupported = reading.compositePlayerLines > 0;
    store.flights = SortFlyableFlights(store.misLines, reading.sectionAndClassLines, store.allFlights);

    // One composite-aircraft message per such class line of the player's section, all before any
    // invalid-file message.
    for (int message = 0; message < reading.compositePlayerLines; ++message)
        opening.messages.push_back(MistelMessage());
    if (store.misLines.empty()) opening.messages.push_back(InvalidFileMessage());
    opening.shown = store.playerPlaneUnsupported ? WithoutPlayerFlight(reading.shown) : reading.shown;
    if (reading.mapName) opening.mapCaption = UIString(1051) + ": " + *reading.mapName;
    opening.nameCaption = MissionNameCaption(store);
    opening.store = std::move(store);
    return opening;
}

std::vector<std::string> ReadPropsFile(const std::string& propsPath, core::TextEncoding& encoding) {
    std::optional<core::FileLines> file = core::readFileLines(propsPath);
    if (!file) return {};
    encoding = file->encoding;
    return std::move(file->lines);
}

std::string MissionNameCaption(const EditorStore& store) {
    const bool coopFolder =
        store.misPath.find("\\coop\\") != std::string::npos || store.misPath.find("/coop/") != std::string::npos;
    std::string caption = coopFolder && IsCoopMis(store.misLines) ? "Co-op Mission - " : "Mission - ";
    const std::string first = store.propsLines.empty() ? std::string() : store.propsLines.front();
    // The name is the first properties line less five characters, e.g. "NAME Dawn Patrol" gives
    // "Dawn Patrol"; the min guards lines shorter than five.
    caption += IsBlank(first) ? WithoutExtension(FileNameOf(store.misPath)) : first.substr(std::min<std::size_t>(5, first.size()));
    return caption + "!";
}

bool ApplyEditEnabled(const EditorStore& store) {
    return store.misPath.size() > 5;
}

bool EditSettingsEnabled(const EditorStore& store) {
    return !store.misPath.empty() && !store.playerPlaneUnsupported;
}

}  // namespace sortiva
