#include "tools/mod_flyable_edits.h"

#include "shell/main_sv.h"
#include "shell/mod_flyable_file.h"
#include "shell/text_routines.h"

namespace sortiva {

void ModFlyableEdits::add(std::string line) {
    edits_.push_back({Kind::Add, {}, std::move(line)});
}

void ModFlyableEdits::removeCode(std::string code) {
    edits_.push_back({Kind::Remove, std::move(code), {}});
}

void ModFlyableEdits::replaceCode(std::string code, std::string line) {
    edits_.push_back({Kind::Replace, std::move(code), std::move(line)});
}

std::string ModFlyableLine(const std::string& code, const std::string& army, const std::string& nation,
                           const std::string& key) {
    return code + "=" + army + "=" + nation + "=" + key;
}

const std::vector<std::string>& NationsOfArmy(const std::string& army) {
    static const std::vector<std::string> allied{"Great Britain", "RAAF", "RNZAF", "Russia", "USA"};
    static const std::vector<std::string> axis{"Germany", "Italy", "Japan", "Romania"};
    static const std::vector<std::string> none;
    return army == "Allied" ? allied : army == "Axis" ? axis : none;
}

bool ModLineHasCode(const std::string& line, const std::string& code) {
    return SameTextIgnoringCase(ModEntryField(line, 1), code);
}

void ModFlyableEdits::replayOn(ui::TextList& list) const {
    for (const Edit& edit : edits_) {
        switch (edit.kind) {
            case Kind::Add:
                list.addItem(edit.line);
                break;
            case Kind::Remove:
                for (int i = list.listCount() - 1; i >= 0; --i)
                    if (ModLineHasCode(list.list(i), edit.code)) list.removeItem(i);
                break;
            case Kind::Replace:
                for (int i = 0; i < list.listCount(); ++i) {
                    if (!ModLineHasCode(list.list(i), edit.code)) continue;
                    // A sorted list puts the new line at its place in the order.
                    list.removeItem(i);
                    list.addItem(edit.line, i);
                    break;
                }
                break;
        }
    }
}

void ReloadModFlyableList(ui::TextList& list, const ModFlyableEdits& edits) {
    if (mainSV().AllowModContent == 0) return;
    list.clear();
    list.addItems(ModFlyableItems());
    edits.replayOn(list);
}

bool WriteModFlyableList(ui::TextList& list, ModFlyableEdits& edits) {
    if (mainSV().AllowModContent == 0) return false;
    ReloadModFlyableList(list, edits);
    edits.clear();
    return WriteModFlyableItems(list.items());
}

}  // namespace sortiva
