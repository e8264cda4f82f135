#include "shell/language.h"

#include <optional>
#include <string_view>

#include "core/numbers.h"
#include "shell/app.h"
#include "shell/text_routines.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {
namespace {

// The whole number a text stands for when it reads as a decimal number, blanks around it allowed.
std::optional<std::int16_t> numericText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-') ++i;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digits) return std::nullopt;
    // A number beyond the 16-bit range is no entry number: it counts as no number.
    return core::wholeNumberOf<std::int16_t>(core::valueOf(text));
}

// Windows whose labels and images carry their tooltips as string-table numbers.
bool translatesTooltips(const ui::Form& form) {
    return form.name() == "fmCreateSingle" || form.name() == "fmCreateCoop" || form.name() == "fmSortiva";
}

// Replaces the entries of a choose list with the items of the string-table block whose count entry is
// `countEntry`. A list holding the whole block (or more) takes the items by position, as it was filled
// in the block's order; a shorter list was filled with a choice of the block's items, so each entry is
// translated by which item it is, in whatever language it stands.
void translateListBlock(ui::ComboBox& combo, int countEntry) {
    const StringTable& table = app().strings();
    const int offset = modVar().LanguageOffset;
    const int count = numericText(UIString(countEntry)).value_or(0);
    if (combo.listCount() >= count) {
        for (int i = 1; i <= count; ++i)
            combo.setList(i - 1, table.text(countEntry + i + offset));
        return;
    }
    for (int entry = 0; entry < combo.listCount(); ++entry) {
        const std::string item = combo.list(entry);
        for (int i = 1; i <= count; ++i) {
            bool found = false;
            for (int language = 0; language <= 1 && !found; ++language)
                found = table.text(countEntry + i + GetLanguageOffset(std::int16_t(language))) == item;
            if (found) {
                combo.setList(entry, table.text(countEntry + i + offset));
                break;
            }
        }
    }
}

}  // namespace

Mod_Var& modVar() {
    return app().state<Mod_Var>();
}

void SetLanguageIndex(std::int16_t languageIndex) {
    modVar().LanguageIndex = languageIndex;
    app().platform().setInterfaceLanguage(languageIndex);
}

bool IsFrench() {
    return modVar().LanguageIndex == 1;
}

std::int32_t GetLanguageOffset(std::int16_t languageIndex) {
    switch (languageIndex) {
        case 1:
            return 5000;
        case 2:
            return 10000;
        default:
            return 0;
    }
}

std::int32_t TagNumber(const std::string& tag) {
    const std::size_t bar = tag.find('|');
    if (bar == std::string::npos || IsBlank(tag)) return 0;
    // A number beyond the 32-bit range names no entry, as a text without a number does.
    return core::wholeNumberOf<std::int32_t>(core::valueOf(std::string_view(tag).substr(bar + 1))).value_or(0);
}

const std::string& UIString(int number) {
    return app().strings().text(number + modVar().LanguageOffset);
}

void TranslateForm(ui::Form& form, std::int16_t languageIndex) {
    modVar().LanguageOffset = std::int16_t(GetLanguageOffset(languageIndex));
    if (!form.tag().empty()) form.setCaption(UIString(TagNumber(form.tag())));

    // A handler run by a list's new selection may change the window, so walk a copy of the order.
    const std::vector<ui::Control*> controls = form.controls();
    for (ui::Control* control : controls) {
        const bool tagged = control->tag().find('|') != std::string::npos;
        switch (control->kind()) {
            case ui::ControlKind::Menu:
                if (auto number = numericText(control->caption())) control->setCaption(UIString(*number));
                break;
            case ui::ControlKind::ComboBox: {
                if (!tagged || control->name() == "cboIconSize" || control->name() == "cboPlaneLists") break;
                auto& combo = static_cast<ui::ComboBox&>(*control);
                translateListBlock(combo, TagNumber(combo.tag()));
                if (combo.listCount() > 0) combo.setListIndex(0);
                break;
            }
            case ui::ControlKind::Label:
            case ui::ControlKind::Frame:
            case ui::ControlKind::CheckBox:
            case ui::ControlKind::OptionButton:
            case ui::ControlKind::Image:
                if (tagged) control->setCaption(UIString(TagNumber(control->tag())));
                if (translatesTooltips(form) && (control->kind() == ui::ControlKind::Label ||
                                                 control->kind() == ui::ControlKind::Image)) {
                    if (auto number = numericText(control->toolTipText()))
                        control->setToolTipText(UIString(*number));
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace sortiva
