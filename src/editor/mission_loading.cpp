// Loading a mission into the mission editor.
#include "editor/mission_loading.h"

#include "core/text_file.h"
#include "editor/editor_sv.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"

namespace sortiva {
namespace {

// The lines of a file into a list, emptied first; a file that cannot be read leaves the list empty.
void ReadIntoList(const std::string& path, ui::ItemList& list) {
    list.clear();
    const auto lines = core::readLines(path);
    if (!lines) return;
    for (const std::string& line : *lines)
        list.addItem(line);
}

}  // namespace

// This is the beginning of the mission loading: the mission's lines are read into the editor. Filling
// the main window's map, time, weather, cloud height and player's flight from them, the refusal of
// missions the editor does not support and the read error's message come with the mission editor.
void LoadMisFile() {
    ReadIntoList(editorSV().OpenMisPath, app().form<fmSortiva>().lstMisFile);
}

void LoadPropsFile() {
    ReadIntoList(editorSV().OpenPropsPath, app().form<fmSortiva>().lstPropsFile);
}

// This is the beginning of the flight sorting: nothing is sorted yet. The flyable and non-flyable flight
// lists come with the mission editor.
void SortFlyableFlights() {}

}  // namespace sortiva
