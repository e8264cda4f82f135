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

// Stand-in: filling the main window's map, time, weather, cloud height and player's flight from the
// mission, the refusal of missions the editor does not support and the read error's message come with the
// mission editor; the mission's lines are read into the editor.
void LoadMisFile() {
    ReadIntoList(editorSV().OpenMisPath, app().form<fmSortiva>().lstMisFile);
}

void LoadPropsFile() {
    ReadIntoList(editorSV().OpenPropsPath, app().form<fmSortiva>().lstPropsFile);
}

// Stand-in: the flyable and non-flyable flight lists come with the mission editor; nothing is sorted yet.
void SortFlyableFlights() {}

}  // namespace sortiva
