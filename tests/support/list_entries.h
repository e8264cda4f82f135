#pragma once

#include <string>
#include <vector>

#include "ui/item_list.h"

namespace sortiva::testing {

// The entries of any list, in order.
inline std::vector<std::string> Entries(const ui::ItemList& list) {
    std::vector<std::string> entries;
    for (int index = 0; index < list.listCount(); ++index)
        entries.push_back(list.list(index));
    return entries;
}

}  // namespace sortiva::testing
