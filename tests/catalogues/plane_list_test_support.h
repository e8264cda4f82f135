#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/list_entries.h"

namespace sortiva::testing {

inline std::vector<std::string> Names(std::span<const std::string_view> names) {
    return {names.begin(), names.end()};
}

// Where a text first stands in a list of texts; -1 when it does not.
inline int IndexOf(const std::vector<std::string>& items, std::string_view text) {
    const auto found = std::ranges::find(items, text);
    return found == items.end() ? -1 : int(found - items.begin());
}

inline int CountOf(const std::vector<std::string>& items, std::string_view text) {
    return int(std::ranges::count(items, text));
}

}  // namespace sortiva::testing
