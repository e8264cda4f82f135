/*
 * Builds the text lines of a parameter file from the current state of the quick-mission window and
 * its option windows. ParameterFileLines starts with the caution, version and map lines. It then
 * adds SectionLines for each section in AllSavedSections order. Each section gets its header,
 * then, for the quick-mission section only, the attack points, army colour and point records, and
 * then one line per saved control through AppendControlLines. Every line is three fields joined by
 * "|", built by line(); the base-variables section comes whole from MultiVarBaseVarsLines.
 */
#include "generator/parameter_file/parameter_file_writer.h"

#include "core/numbers.h"
#include "generator/map_choice/map_list.h"
#include "generator/parameter_file/base_variables.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/route_map.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/list_entry_texts.h"
#include "shell/maps.h"
#include "shell/text_routines.h"
#include "targets/attacking_army.h"
#include "ui/form.h"
#include "ui/item_list.h"

namespace sortiva {

const char* const ParameterFileCaution = "CAUTION: Editing this file manually may produce errors!";

namespace {

// Joins the fields in order; for example, ("Variable", "PlyrAttackX", "12.5") gives
// "Variable|PlyrAttackX|12.5".
std::string line(std::string_view name, std::string_view kind, std::string_view value) {
    std::string text(name);
    text.append("|").append(kind).append("|").append(value);
    return text;
}

// Value writes "1" or "0" for an option button; any other control is taken as a check box and its
// value written as a number. Index writes the list index. Visible writes "1" or "0". Text, Caption
// and List leave the switch and write the control's caption.
std::string controlValue(const ui::Control& control, SavedPart kind) {
    switch (kind) {
    case SavedPart::Value:
        if (control.kind() == ui::ControlKind::OptionButton)
            return static_cast<const ui::OptionButton&>(control).value() ? "1" : "0";
        return std::to_string(static_cast<const ui::CheckBox&>(control).value());
    case SavedPart::Index: return std::to_string(static_cast<const ui::ListControl&>(control).listIndex());
    case SavedPart::Visible: return control.visible() ? "1" : "0";
    case SavedPart::Text:
    case SavedPart::Caption:
    case SavedPart::List: break;
    }
    return control.caption();
}

// The altitude and speed records of the Multiple Waypoints routes.
void appendPointRecords(fmQuickMis& window, std::vector<std::string>& lines) {
    // Point records exist only in the Multiple Waypoints mode; otherwise nothing is added.
    if (!window.optMultiple.value()) return;
    RouteMap& map = *window.routeMap;
    // Each record is its key, its position counted from 0, and its value: altitudes {"500", "800"}
    // give "PlyrAlts|0|500" and "PlyrAlts|1|800".
    auto records = [&](std::string_view key, const std::vector<std::string>& values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            lines.push_back(line(key, std::to_string(i), values[i]));
    };
    records("PlyrAlts", map.Alts(Side::Player));
    records("PlyrSpds", map.Spds(Side::Player));
    bool aiPlanes = false;
    // Tests the four AI groups; any group whose plane-count index is above 0 counts.
    for (int group = 1; group <= 4; ++group)
        aiPlanes = aiPlanes || window.planeNumCombo(Side::AI, group)->listIndex() > 0;
    // AI records need both an AI route (entries in lstXAI) and at least one AI group with planes;
    // otherwise only the player's records are written.
    if (window.lstXAI.listCount() > 0 && aiPlanes) {
        records("AIAlts", map.Alts(Side::AI));
        records("AISpds", map.Spds(Side::AI));
    }
}

// The player's attack point is written as index, X, Y, and the AI's as X, Y, index.
void appendQuickMisHead(std::vector<std::string>& lines) {
    fmQuickMis& window = app().form<fmQuickMis>();
    const AttackPoint player = window.routeMap->attackPoint(Side::Player);
    const AttackPoint ai = window.routeMap->attackPoint(Side::AI);
    lines.push_back(line("Variable", "PlyrAttackIndex", std::to_string(player.index)));
    lines.push_back(line("Variable", "PlyrAttackX", core::singleNumberText(player.x)));
    lines.push_back(line("Variable", "PlyrAttackY", core::singleNumberText(player.y)));
    lines.push_back(line("Variable", "AIAttackX", core::singleNumberText(ai.x)));
    lines.push_back(line("Variable", "AIAttackY", core::singleNumberText(ai.y)));
    lines.push_back(line("Variable", "AIAttackIndex", std::to_string(ai.index)));
    // The attacking army by its colour on the map, as the "Attacking Army" shape shows it.
    lines.push_back(line("Shape", "color", std::to_string(ArmyColour(AttackingArmy()))));
    appendPointRecords(window, lines);
}

}  // namespace

std::string ParameterFileVersionLine() {
    // The file description and version of the release whose files this one writes and reads: readers
    // take the digits after "=" as the file's version (60), and treat a version below 52 as an earlier
    // file whose aircraft are stored by index.
    return "Sortiva 6 (v6.0.1) =6.0.1";
}

// A List control first uses the section's saved list and then a list control of that name in the
// window. If neither exists, no line is written. Each item gives one line, so an empty list writes
// none. Any other kind writes one line when the window has the control and none when it does not.
void AppendControlLines(SavedSection section, const SavedControl& control, std::vector<std::string>& lines) {
    const std::string_view word = KindWord(control.kind);
    if (control.kind == SavedPart::List) {
        const ui::ItemList* list = SavedList(section, control.name);
        if (!list) list = dynamic_cast<ui::ListControl*>(SectionWindow(section).findControl(std::string(control.name)));
        if (!list) return;
        for (int i = 0; i < list->listCount(); ++i)
            lines.push_back(line(control.name, word, list->list(i)));
        return;
    }
    const ui::Control* found = SectionWindow(section).findControl(std::string(control.name));
    if (found)
        lines.push_back(line(control.name, word, EnglishEntryText(controlValue(*found, control.kind), control.entries)));
}

std::vector<std::string> SectionLines(SavedSection section) {
    // The base-variables section gets no header from this function; its lines come as
    // MultiVarBaseVarsLines returns them.
    if (section == SavedSection::MultiVarBaseVars) return MultiVarBaseVarsLines();
    std::vector<std::string> lines{std::string(SectionHeader(section))};
    if (section == SavedSection::QuickMis) appendQuickMisHead(lines);
    for (const SavedControl& control : SavedControls(section))
        AppendControlLines(section, control, lines);
    return lines;
}

std::vector<std::string> ParameterFileLines() {
    std::vector<std::string> lines{ParameterFileCaution, ParameterFileVersionLine(),
                                   "Map|name|" + StoredMapName(TrimBlanks(CurrentMap()))};
    for (SavedSection section : AllSavedSections) {
        std::vector<std::string> section_lines = SectionLines(section);
        lines.insert(lines.end(), section_lines.begin(), section_lines.end());
    }
    return lines;
}

}  // namespace sortiva
