#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/table_text.h"

namespace ui {
class Control;
class Form;
class ItemList;
}  // namespace ui

namespace sortiva {

// How a saved control's value goes into its line: a check box's or option button's value, a list's
// index, a combo box's or text box's text, one line per item of a list, a label's caption, a picture's
// visibility.
enum class SavedPart { Value, Index, Text, List, Caption, Visible };

// The kind word of a control line: "value", "index", "text", "listval", "caption", "visible".
std::string_view KindWord(SavedPart kind);

// The name is held in the row, so that the tables hold no pointer for the loader to fix up at start-up.
struct SavedControl {
    core::TableText<23> name;
    SavedPart kind;
    // The string-table entries that the control's text stands for (the spacing captions of the advanced
    // options): the file holds the English text of the entry, which reads back in either language.
    std::span<const int> entries = {};
};

// The sections of a parameter file, in the order they are written.
enum class SavedSection { QuickMis, NavalProperties, AddOptions, Advanced, QuickMisSkins, MultiVarBaseVars };
inline constexpr SavedSection AllSavedSections[] = {SavedSection::QuickMis,      SavedSection::NavalProperties,
                                                    SavedSection::AddOptions,    SavedSection::Advanced,
                                                    SavedSection::QuickMisSkins, SavedSection::MultiVarBaseVars};

// "[fmQuickMis]" and the like; "[MultiVarBaseVars]".
std::string_view SectionHeader(SavedSection section);
// The section a line heads: the whole line compared with the headers without regard to letter case.
std::optional<SavedSection> SectionOfHeader(std::string_view line);

// The saved controls of a window's section, in the order its lines are written. A window that is not
// finished yet lists the controls it has; its later controls join its list where they stand.
std::span<const SavedControl> SavedControls(SavedSection section);
// The first saved control of the section with this name, letter case ignored.
const SavedControl* FindSavedControl(SavedSection section, std::string_view name);

// The window of a section (created and loaded on first use); the section of the base variables has none.
ui::Form& SectionWindow(SavedSection section);
// The control whose visibility follows a saved picture's when a file is read: the label beside a High
// or Low picture of the advanced options; null for any other.
ui::Control* VisibilityCompanion(SavedSection section, const ui::Control& control);
// A saved list of a section's window by its name: its hidden lists first, then its list controls.
ui::ItemList* SavedList(SavedSection section, std::string_view name);

}  // namespace sortiva
