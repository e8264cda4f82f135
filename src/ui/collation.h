#pragma once

#include <string_view>

namespace ui {

// The order of sorted lists. Letter case is ignored (as in the old toolkit's sorted lists), and
// within that, punctuation and blanks come before digits and digits before letters; texts that
// differ only in letter case are equal, so a sorted list keeps them in the order they were added.
// Characters outside ASCII compare by their UTF-8 bytes, after every ASCII character.
bool collatesBefore(std::string_view a, std::string_view b);

}  // namespace ui
