/*
 * Turns list-entry texts into the English text or the interface-language text of the entry they
 * match. A text is compared with the English block and with the block at GetLanguageOffset(1); a
 * text that matches no entry comes back as it is.
 */
#include "shell/list_entry_texts.h"

#include "shell/app.h"
#include "shell/language.h"

namespace sortiva {

// The offset comes from LanguageIndex, so a form translated into another language does not change
// the result.
std::string InterfaceText(int entry) {
    return app().strings().text(entry + GetLanguageOffset(modVar().LanguageIndex));
}

bool IsEntryText(std::string_view text, int entry) {
    const StringTable& table = app().strings();
    return text == table.text(entry) || text == table.text(entry + GetLanguageOffset(1));
}

std::string EnglishEntryText(std::string_view text, std::span<const int> entries) {
    for (int entry : entries)
        if (IsEntryText(text, entry)) return app().strings().text(entry);
    return std::string(text);
}

std::string InterfaceEntryText(std::string_view text, std::span<const int> entries) {
    for (int entry : entries)
        if (IsEntryText(text, entry)) return InterfaceText(entry);
    return std::string(text);
}

}  // namespace sortiva
