// Sortiva.ini: its key readers and its reading by line position into the quick mission's two lists.
#include <cstdint>

#include "core/text_file.h"
#include "fuzz_program.h"
#include "shell/main_sv.h"
#include "shell/settings_file.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace {

// The two lists the reading fills, as the quick-mission window has them.
class SettingsLists : public ui::Form {
public:
    explicit SettingsLists(ui::Session& session) : ui::Form(session, "fmQuickMis") {
        for (const char* item : {"All", "Ace Expansion", "Pacific Fighters", "Mods"})
            cboPlaneLists.addItem(item);
        for (const char* item : {"Small", "Medium", "Large"})
            cboIconSize.addItem(item);
    }
    ui::ComboBox cboPlaneLists{*this, "cboPlaneLists"};
    ui::ComboBox cboIconSize{*this, "cboIconSize"};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sortiva;
    App& app = fuzz::program();
    fuzz::writeProgramFile("Sortiva.ini", data, size);
    ReadLanguageSetting();
    ReadAllowModContent();
    SettingsLists& lists = app.form<SettingsLists>();
    ReadSettingsAtLoad(lists.cboPlaneLists, lists.cboIconSize);
    fuzz::require(lists.cboPlaneLists.listIndex() >= 0 && lists.cboIconSize.listIndex() >= 0,
                  "both lists have a choice after the reading");
    // What the reading left in the file reads back without being written again.
    const auto once = core::readBytes(SettingsFilePath());
    ReadSettingsAtLoad(lists.cboPlaneLists, lists.cboIconSize);
    fuzz::require(core::readBytes(SettingsFilePath()) == once, "a file the reading wrote is read as it is");
    const auto lines = core::readLines(SettingsFilePath());
    fuzz::require(lines && lines->size() >= 6, "the file holds its six lines");
    mainSV() = MainSV{};
    return 0;
}
