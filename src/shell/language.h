#pragma once

#include <cstdint>
#include <string>

namespace ui {
class Form;
}

namespace sortiva {

// Module-level variables of the interface language.
struct Mod_Var {
    // 0 English, 1 French.
    std::int16_t LanguageIndex = 0;
    // Added to every string-table number when a text is looked up: 0 or 5000.
    std::int16_t LanguageOffset = 0;
};
Mod_Var& modVar();

// Makes `languageIndex` the interface language: LanguageIndex, and the platform's own texts (the
// buttons of message boxes).
void SetLanguageIndex(std::int16_t languageIndex);
// Whether the interface language is French (LanguageIndex 1).
bool IsFrench();

// The offset of a language's block of the string table: 5000 for 1, 10000 for 2, 0 for any other.
std::int32_t GetLanguageOffset(std::int16_t languageIndex);

// The entry number a translation tag names: the number after its first "|", or 0 when the tag holds no
// "|" or is blank.
std::int32_t TagNumber(const std::string& tag);

// The text of string-table entry `number` in the current language (the number plus LanguageOffset).
const std::string& UIString(int number);

// Puts the texts of a language into a window: its caption, the captions of its tagged controls, the
// entries of its tagged choose lists, its numeric menu captions and, on a few windows, numeric
// tooltips. Sets LanguageOffset.
void TranslateForm(ui::Form& form, std::int16_t languageIndex);

}  // namespace sortiva
