/*
 * Keeps text boxes to digits. The part an edit inserts is found by dropping the text that the old
 * and new text share at both ends, and it must be all digits; otherwise the box's UserEdit handler
 * puts the old text back.
 */
#include "shell/digit_boxes.h"

#include <algorithm>
#include <string>

#include "shell/language.h"
#include "shell/message_boxes.h"
#include "shell/message_texts.h"
#include "ui/label.h"
#include "ui/text_box.h"

namespace sortiva {

bool IsDigitsOnly(std::string_view text) {
    return std::ranges::all_of(text, [](char character) { return character >= '0' && character <= '9'; });
}

std::string_view PutInText(std::string_view before, std::string_view after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t start = 0;
    while (start < shorter && before[start] == after[start])
        ++start;
    std::size_t end = 0;
    // Bounded by shorter - start so the end never reuses characters the start already matched:
    // "11" to "111" gives start 2, end 0 and the inserted text "1".
    while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return after.substr(start, after.size() - start - end);
}

void KeepToDigits(ui::TextBox& box, const ui::Label& field, std::function<std::string(const std::string&)> limit) {
    box.UserEdit.connect([&box, &field, limit = std::move(limit)](std::string& text) {
        if (!IsDigitsOnly(PutInText(box.text(), text))) {
            // "The field "Speed" takes digits only: "4a" has not been taken; the field keeps its text."
            Warn(UIString(1790), UIString(1452) + " " + Quoted(field.caption()) + " " + UIString(1791) + " " +
                                     Quoted(text) + " " + UIString(1792));
            // text is the edit's result, passed by reference; setting it to the box's current text
            // cancels the edit.
            text = box.text();
        } else if (limit) {
            text = limit(text);
        }
    });
}

}  // namespace sortiva
