#include "generator/parameter_file/parameter_file_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "core/numbers.h"
#include "core/text_file.h"
#include "generator/dialogs/fmMapList.h"
#include "generator/map_choice/map_list.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/parameter_file/fleet_section_check.h"
#include "generator/parameter_file/parameter_file_writer.h"
#include "generator/parameter_file/quick_mission_snapshot.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "naval/fleet_classes.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "skins/fmQuickMisSkins.h"
#include "skins/skin_lists.h"
#include "shell/language.h"
#include "shell/list_entry_texts.h"
#include "shell/map_pictures.h"
#include "shell/message_boxes.h"
#include "shell/quick_mission_display.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"
#include "targets/attacking_army.h"
#include "targets/column_choice.h"
#include "targets/base_flight_types.h"
#include "ui/form.h"

namespace sortiva {
namespace {

// The highest index of a Multiple Waypoints point record; a route has far fewer points.
constexpr long maxPointRecordIndex = 999;
constexpr std::size_t altitudeRecordWidth = 20;
constexpr std::size_t speedRecordWidth = 12;

// A value of a line that cannot be applied.
struct DamagedLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A number written as the file writes it ("-1", "1200", "401.5"), rounded to a whole number with halves
// to the even neighbour, in [low, high]; nothing for any other text.
std::optional<long> wholeNumber(std::string_view text, long low, long high) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    const double rounded = core::roundToWhole(value);
    if (rounded < double(low) || rounded > double(high)) return std::nullopt;
    return long(rounded);
}

long requireNumber(std::string_view text, long low, long high) {
    if (auto number = wholeNumber(text, low, high)) return *number;
    throw DamagedLine("not a number in range");
}

// Field 3 of a line: between the second and the third separator, or to the end of the line.
std::string valueField(std::string_view line, char separator) {
    return GetField(line, std::string(1, separator), 3);
}

// Everything after the second separator.
std::string restAfterSecond(std::string_view line, char separator) {
    const auto first = line.find(separator);
    const auto second = first == std::string_view::npos ? first : line.find(separator, first + 1);
    return second == std::string_view::npos ? std::string() : std::string(line.substr(second + 1));
}

// The file's version: the first two numbers after the first "=", their digits joined.
int versionOf(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) throw DamagedLine("version line without a version");
    const std::string numbers(line.substr(equals + 1));
    const std::string digits = GetField(numbers, ".", 1) + GetField(numbers, ".", 2);
    return int(requireNumber(digits, 0, INT16_MAX));
}

// The whole number a control line of this kind holds, checked for its control; 0 for lines of text.
long controlNumber(const SavedControl& control, const ui::Form& window, std::string_view value, int version) {
    const ui::Control* found = window.findControl(std::string(control.name));
    switch (control.kind) {
    case SavedPart::Value:
        if (found && found->kind() == ui::ControlKind::OptionButton) return std::labs(requireNumber(value, -1, 1));
        return requireNumber(value, 0, 2);
    case SavedPart::Index: return requireNumber(value, -1, INT16_MAX);
    case SavedPart::Visible: return std::labs(requireNumber(value, -1, 1));
    case SavedPart::Text:
        if (version < 52 && found && found->kind() == ui::ControlKind::ComboBox)
            return requireNumber(value, -1, INT16_MAX);
        return 0;
    case SavedPart::List:
    case SavedPart::Caption: return 0;
    }
    return 0;
}

std::optional<ParameterLine> quickMisLine(std::string_view text) {
    const std::string name = LowerCase(GetField(text, "|", 1));
    const std::string value = valueField(text, '|');
    ParameterLine line;
    line.section = SavedSection::QuickMis;
    line.value = value;
    if (name == "plyralts" || name == "plyrspds" || name == "aialts" || name == "aispds") {
        line.kind = ParameterLine::Kind::PointRecord;
        line.name = name;
        line.number = requireNumber(GetField(text, "|", 2), 0, maxPointRecordIndex);
        const std::size_t width = name.ends_with("alts") ? altitudeRecordWidth : speedRecordWidth;
        if (!value.empty() && value.size() != width) throw DamagedLine("point record of the wrong width");
        return line;
    }
    if (name == "shape") {
        if (LowerCase(GetField(text, "|", 2)) != "color") return std::nullopt;
        line.kind = ParameterLine::Kind::Colour;
        line.number = requireNumber(value, 0, 0xFFFFFF);
        return line;
    }
    if (name == "variable") {
        const std::string key = LowerCase(GetField(text, "|", 2));
        line.kind = ParameterLine::Kind::AttackVariable;
        line.name = key;
        if (key == "plyrattackindex" || key == "aiattackindex")
            line.number = requireNumber(value, -1, INT16_MAX);
        else if (key == "plyrattackx" || key == "plyrattacky" || key == "aiattackx" || key == "aiattacky")
            line.number = requireNumber(value, INT16_MIN, INT16_MAX);
        else
            return std::nullopt;
        return line;
    }
    return std::nullopt;
}

std::optional<ParameterLine> baseVariableLine(std::string_view text) {
    const bool bar = LowerCase(GetField(text, "|", 1)) == "variable";
    const bool tilde = LowerCase(GetField(text, "~", 1)) == "variable";
    if (!bar && !tilde) return std::nullopt;
    const std::string barKey = LowerCase(GetField(text, "|", 2));
    const std::string tildeKey = LowerCase(GetField(text, "~", 2));
    for (const BaseVariable& variable : BaseVariables()) {
        const std::string key = LowerCase(variable.key);
        const bool matches = variable.tilde ? key == tildeKey : key == barKey;
        if (!matches) continue;
        ParameterLine line;
        line.section = SavedSection::MultiVarBaseVars;
        line.kind = ParameterLine::Kind::BaseVariable;
        line.variable = &variable;
        line.value = variable.tilde ? restAfterSecond(text, '~') : valueField(text, '|');
        if (!IsBaseVariableValue(variable, line.value)) throw DamagedLine("not a value of the variable");
        return line;
    }
    return std::nullopt;
}

std::optional<ParameterLine> sectionLine(SavedSection section, std::string_view text, int version) {
    if (section == SavedSection::MultiVarBaseVars) return baseVariableLine(text);
    const std::string name = GetField(text, "|", 1);
    if (const SavedControl* control = FindSavedControl(section, name)) {
        ParameterLine line;
        line.section = section;
        line.control = control;
        line.name = name;
        line.value = valueField(text, '|');
        line.number = controlNumber(*control, SectionWindow(section), line.value, version);
        // The target columns' names: only a column of the column list, in either language, or none (a
        // file saved before a map was chosen).
        if (section == SavedSection::AddOptions && control->kind == SavedPart::Caption && !line.value.empty() &&
            !ColumnChoiceEntry(line.value))
            throw DamagedLine("not a column of the column list");
        return line;
    }
    if (section == SavedSection::QuickMis) return quickMisLine(text);
    return std::nullopt;
}

// A skin of a Group Skin List that names anything but a bitmap of the aircraft's skin folder: the name is
// joined to that folder when the skin is shown, and written into the mission's skin lines. The comparison
// list is scratch space, emptied before each use: what a file holds there is never shown nor written into
// a mission, so it refuses nothing.
void checkSkinItem(const ParameterLine& line, std::map<std::string_view, int>& itemsRead) {
    if (line.control->kind != SavedPart::List || line.control->name == "lstCompare") return;
    const int item = itemsRead[line.control->name]++;
    const bool skinName = item >= SkinItem(1) && item <= SkinItem(4);
    if (skinName && !IsSavedSkinName(line.value)) throw DamagedLine("a skin that is not a bitmap file name");
}

// ---- Applying ----

const char* const weaponNames[] = {"cboPlyrWeapons1", "cboPlyrWeapons2", "cboPlyrWeapons3", "cboPlyrWeapons4",
                                   "cboAIWeapons1",   "cboAIWeapons2",   "cboAIWeapons3",   "cboAIWeapons4"};

struct Application {
    const ParameterFile& file;
    std::optional<long> weaponSlots[8];
};

void selectIndex(ui::ListControl& list, long index) {
    if (index < -1 || index >= list.listCount()) throw DamagedLine("list index outside its list");
    list.setListIndex(int(index));
}

void applyControl(Application& run, const ParameterLine& line) {
    const SavedControl& saved = *line.control;
    if (saved.kind == SavedPart::List) {
        if (ui::ItemList* list = SavedList(line.section, saved.name)) list->addItem(line.value);
        return;
    }
    ui::Form& window = SectionWindow(line.section);
    ui::Control* control = window.findControl(std::string(saved.name));
    if (!control) return;
    switch (saved.kind) {
    case SavedPart::Value:
        if (control->kind() == ui::ControlKind::OptionButton) {
            auto& option = static_cast<ui::OptionButton&>(*control);
            // The skins window shows the active group's list again when its group option is read once more.
            const bool groupOption = std::string_view(saved.name).ends_with("Active");
            if (line.section == SavedSection::QuickMisSkins && groupOption && option.value()) option.Click();
            option.setValue(line.number != 0);
        } else {
            static_cast<ui::CheckBox&>(*control).setValue(int(line.number));
        }
        return;
    case SavedPart::Index: {
        if (line.section == SavedSection::QuickMis) {
            for (int slot = 0; slot < 8; ++slot)
                if (line.name == weaponNames[slot]) {
                    run.weaponSlots[slot] = line.number;  // applied once the aircraft have filled the lists
                    return;
                }
        }
        auto& list = static_cast<ui::ListControl&>(*control);
        fmQuickMis& quickMis = app().form<fmQuickMis>();
        if (control == &quickMis.cboAIArmy && line.number > list.listCount() - 1)
            quickMis.PopulateAIAlliedArmyCombos();
        selectIndex(list, line.number);
        return;
    }
    case SavedPart::Text:
        if (control->kind() == ui::ControlKind::ComboBox) {
            auto& combo = static_cast<ui::ComboBox&>(*control);
            if (IsEarlierFileVersion(run.file)) {
                selectIndex(combo, line.number);
            } else {
                const int index = combo.findExact(line.value);
                if (index < 0) throw DamagedLine("an aircraft the plane list does not hold");
                combo.setListIndex(index);
            }
        } else {
            control->setCaption(line.value);
        }
        return;
    case SavedPart::Caption:
        if (line.section == SavedSection::AddOptions) {
            control->setCaption(ColumnChoiceEntry(line.value).value_or(line.value));
            return;
        }
        control->setCaption(InterfaceEntryText(line.value, saved.entries));
        return;
    case SavedPart::Visible:
        control->setVisible(line.number != 0);
        if (ui::Control* companion = VisibilityCompanion(line.section, *control))
            companion->setVisible(line.number != 0);
        return;
    case SavedPart::List: return;
    }
}

void applyQuickMisLine(const ParameterLine& line) {
    fmQuickMis& window = app().form<fmQuickMis>();
    RouteMap& map = *window.routeMap;
    switch (line.kind) {
    case ParameterLine::Kind::PointRecord: {
        const Side side = line.name == "plyralts" || line.name == "plyrspds" ? Side::Player : Side::AI;
        const bool altitudes = line.name == "plyralts" || line.name == "aialts";
        std::vector<std::string>& records = altitudes ? map.Alts(side) : map.Spds(side);
        records.resize(std::size_t(line.number) + 1);
        records[std::size_t(line.number)] = line.value;
        return;
    }
    case ParameterLine::Kind::Colour: SetAttackingArmy(AttackingArmyOf(ui::Colour(line.number))); return;
    case ParameterLine::Kind::AttackVariable: {
        // plyrattackindex, plyrattackx, plyrattacky and the same of the AI.
        const bool player = line.name.starts_with("plyr");
        const Side side = player ? Side::Player : Side::AI;
        const std::string_view field = std::string_view(line.name).substr(player ? 10 : 8);
        AttackPoint attack = map.attackPoint(side);
        if (field == "index") attack.index = int(line.number);
        if (field == "x") attack.x = float(line.number);
        if (field == "y") attack.y = float(line.number);
        map.setAttackPoint(side, attack);
        return;
    }
    case ParameterLine::Kind::Control:
    case ParameterLine::Kind::BaseVariable: return;
    }
}

bool isWaypointMode(std::string_view control) {
    return control == "optUnion" || control == "optIndividual" || control == "optMultiple";
}

// Empties every saved list of every window, so that the file's items rebuild them.
void emptySavedLists() {
    for (SavedSection section : AllSavedSections)
        for (const SavedControl& control : SavedControls(section))
            if (control.kind == SavedPart::List)
                if (ui::ItemList* list = SavedList(section, control.name)) list->clear();
}

// The fleet editor's settings go to the side of the fleet it edits, and the fleets' class lists follow
// the fleets read.
void applyFleetSection() {
    app().form<fmNavalProperties>().ApplyNavalProperties();
    RefillFleetClasses();
}

// Puts the file's choices into the windows; throws on a value that does not apply, with `at` the line
// being applied.
void apply(const ParameterFile& file, int& at) {
    fmQuickMis& window = app().form<fmQuickMis>();
    window.routeMap->Alts(Side::Player).assign(1, std::string());
    window.routeMap->Spds(Side::Player).assign(1, std::string());
    window.chkMatchLeadFlight.setValue(0);
    emptySavedLists();
    Application run{file, {}};
    // The plane list first: choosing it refills the map list and every aircraft list, which would undo
    // the map and the aircraft that the file gives before it.
    const ParameterLine* planeList = nullptr;
    for (const ParameterLine& line : file.lines)
        if (line.control && line.section == SavedSection::QuickMis && line.control->name == "cboPlaneLists")
            planeList = &line;
    if (planeList) {
        at = planeList->lineNumber;
        applyControl(run, *planeList);
    }
    if (file.map) {
        at = file.mapLineNumber;
        // A file saved before a map was chosen names none.
        fmMapList& maps = app().form<fmMapList>();
        const int index = file.map->empty() ? -1 : maps.lstMaps.findExact(DisplayedMapName(*file.map));
        if (index < 0 && !file.map->empty()) throw DamagedLine("a map the map list does not hold");
        maps.lstMaps.setListIndex(index);
        if (index >= 0) LoadMapPictures();
    }
    const ParameterLine* lastFleetLine = nullptr;
    for (const ParameterLine& line : file.lines)
        if (line.section == SavedSection::NavalProperties) lastFleetLine = &line;
    // Then the waypoint mode: choosing it sets the options that go with the mode (the attack kind and
    // what it offers among them), which the file's lines then set as they were saved, in the order a user
    // sets them.
    for (const ParameterLine& line : file.lines)
        if (line.control && line.section == SavedSection::QuickMis && isWaypointMode(line.control->name)) {
            at = line.lineNumber;
            applyControl(run, line);
        }
    bool trafficDefaultsSet = false;
    for (const ParameterLine& line : file.lines) {
        if (&line == planeList || line.kind == ParameterLine::Kind::AttackVariable) continue;
        at = line.lineNumber;
        // The traffic flights' default aircraft once, before the additional options' lines, which then
        // put back the types and weapons as they were saved.
        if (line.control && line.section == SavedSection::AddOptions && !trafficDefaultsSet) {
            SetDefaultBaseFlightTypes();
            trafficDefaultsSet = true;
        }
        if (line.kind == ParameterLine::Kind::Control)
            applyControl(run, line);
        else if (line.kind == ParameterLine::Kind::BaseVariable)
            SetBaseVariable(*line.variable, line.value);
        else
            applyQuickMisLine(line);
        if (&line == lastFleetLine) applyFleetSection();
    }
    // The attack points last: choosing the waypoint mode clears them.
    for (const ParameterLine& line : file.lines)
        if (line.kind == ParameterLine::Kind::AttackVariable) {
            at = line.lineNumber;
            applyQuickMisLine(line);
        }
    at = 0;
    ShowAdvancedGroupPlanes();
    for (int slot = 0; slot < 8; ++slot) {
        if (!run.weaponSlots[slot]) throw DamagedLine("a loadout the file does not give");
        ui::ComboBox& weapons = *window.weaponsCombo(slot < 4 ? Side::Player : Side::AI, slot % 4 + 1);
        const long index = *run.weaponSlots[slot];
        weapons.setListIndex(index > weapons.listCount() - 1 ? 0 : int(std::max(index, -1L)));
    }
    TakeShownColumns();
    window.routeMap->SortIconDisplay();
    // A Group Skin List that the file does not give whole would leave the mission's writers items to miss.
    app().form<fmQuickMisSkins>().RepairSkinLists();
}

// Clears the loading flag however the reading ends.
struct LoadingFlag {
    LoadingFlag() { quickMisSV().QuickMisFileLoading = true; }
    ~LoadingFlag() { quickMisSV().QuickMisFileLoading = false; }
    LoadingFlag(const LoadingFlag&) = delete;
    LoadingFlag& operator=(const LoadingFlag&) = delete;
};

// The refusal of a file, naming the line that could not be read or applied (none: the file itself).
void warnReadError(const std::vector<std::string>* lines = nullptr, int line = 0) {
    std::string where;
    if (lines && line > 0 && line <= int(lines->size())) {
        const std::string number = std::to_string(line);
        where = "\r" + (IsFrench() ? UIString(1189) + " " + number + " " + UIString(1190)
                                    : "The reading stopped at line " + number + " of the file") +
                ":\r" + (*lines)[std::size_t(line - 1)];
    }
    if (IsFrench())
        Warn(UIString(947), UIString(907) + where);
    else
        Warn("Unable To Read File", "An error has occurred while opening the Sortiva file." + where);
}

void warnEarlierVersion() {
    if (IsFrench())
        Warn(UIString(1004), UIString(1002) + "\r" + UIString(1003));
    else
        Warn("Earlier File Version", "This parameter file was generated from an earlier version of Sortiva.\r"
                                     "Aircraft selections will most probably be incorrect!");
}

}  // namespace

std::optional<ParameterFile> ParseParameterFile(const std::vector<std::string>& lines, int* damagedLine) {
    ParameterFile file;
    std::optional<SavedSection> section;
    int number = 0;
    std::vector<SavedSection> sections;
    std::map<std::string_view, int> skinItemsRead;
    try {
        for (const std::string& text : lines) {
            ++number;
            if (text == ParameterFileCaution) continue;
            if (LowerCase(text).starts_with("sortiva")) {
                file.version = versionOf(text);
                file.hasVersionLine = true;
                continue;
            }
            if (LowerCase(GetField(text, "|", 1)) == "map") {
                file.map = valueField(text, '|');
                file.mapLineNumber = number;
                continue;
            }
            if (auto header = SectionOfHeader(text)) {
                section = header;
                file.headerLines[*header] = number;
                sections.push_back(*header);
                continue;
            }
            if (!section) continue;
            if (auto line = sectionLine(*section, text, file.version)) {
                line->lineNumber = number;
                if (line->section == SavedSection::QuickMisSkins && line->control) checkSkinItem(*line, skinItemsRead);
                file.lines.push_back(std::move(*line));
            }
        }
    } catch (const DamagedLine&) {
        if (damagedLine) *damagedLine = number;
        return std::nullopt;
    }
    if (const std::optional<int> fault = FleetSectionFault(file)) {
        if (damagedLine) *damagedLine = *fault;
        return std::nullopt;
    }
    // The writer always writes every section: a file without one of them was cut short, and would leave
    // the windows half read (routes of unequal lengths, say).
    for (SavedSection written : AllSavedSections)
        if (std::find(sections.begin(), sections.end(), written) == sections.end()) return std::nullopt;
    return file;
}

bool IsEarlierFileVersion(const ParameterFile& file) {
    return file.version < 52;
}

bool OpenParameterFile(const std::string& path) {
    const std::optional<std::vector<std::string>> lines = core::readLines(path);
    if (!lines) {
        warnReadError();
        return false;
    }
    int damagedLine = 0;
    const std::optional<ParameterFile> file = ParseParameterFile(*lines, &damagedLine);
    if (!file) {
        warnReadError(&*lines, damagedLine);
        return false;
    }
    if (file->hasVersionLine && IsEarlierFileVersion(*file)) warnEarlierVersion();
    // Everything as it stands now, put back when the file does not apply.
    const QuickMissionSnapshot before;
    LoadingFlag loading;
    int applying = 0;
    try {
        apply(*file, applying);
    } catch (const std::exception&) {  // a value the windows do not take: DamagedLine or ui::InvalidValue
        before.putBack();
        warnReadError(&*lines, applying);
        return false;
    }
    app().form<fmQuickMis>().setCaption(UIString(400) + " - " + path);
    return true;
}

}  // namespace sortiva
