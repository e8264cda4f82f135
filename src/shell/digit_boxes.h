#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ui {
class Label;
class TextBox;
}  // namespace ui

namespace sortiva {

// The edit boxes whose keys take digits only (and Backspace): the same rule for a text that comes in
// otherwise, pasted from the box's menu or dropped, so that no other text reaches what the box feeds.

// Whether a text holds the digits 0 to 9 and nothing else (the empty text does).
bool IsDigitsOnly(std::string_view text);

// What an edit that turns `before` into `after` puts in: `after` without what it keeps of `before` at its
// start and at its end ("" for an edit that only takes characters out).
std::string_view PutInText(std::string_view before, std::string_view after);

// Keeps `box` to digits whatever way an edit of the user's comes: an edit that would put in anything but
// digits is refused, the box keeping its text, with a message that names the field by the caption of
// `field`. Taking characters out stays free, as Backspace is. A box with a `limit` (the text that a value
// out of bounds becomes) has every edit it takes limited at once: a paste or a drop, which no key release
// follows, as a typed key, whose release would limit it too. Connected to the box's UserEdit, so that the
// window's own handler runs as well.
void KeepToDigits(ui::TextBox& box, const ui::Label& field,
                  std::function<std::string(const std::string&)> limit = nullptr);

}  // namespace sortiva
