#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace ui {

// The order of sorted lists. Letter case is ignored (as in the old toolkit's sorted lists), and
// within that, punctuation and blanks come before digits and digits before letters; texts that
// differ only in letter case are equal, so a sorted list keeps them in the order they were added.
// Characters outside ASCII compare by their UTF-8 bytes, after every ASCII character.
bool collatesBefore(std::string_view a, std::string_view b);

// Where a sorted list puts a new entry: after every entry that does not collate after it, so equal
// texts keep the order in which they were added. The entries are in order, so a binary search finds it.
template <class Items, class TextOf>
std::size_t sortedPosition(const Items& items, std::string_view text, TextOf textOf) {
    const auto after =
        std::upper_bound(std::begin(items), std::end(items), text,
                         [&](std::string_view t, const auto& item) { return collatesBefore(t, textOf(item)); });
    return std::size_t(after - std::begin(items));
}

}  // namespace ui
