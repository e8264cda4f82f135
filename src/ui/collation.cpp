#include "ui/collation.h"

#include <algorithm>

namespace ui {
namespace {

// Sort key of one byte: its class (punctuation, digit, letter, non-ASCII) and its lower-case value.
int collationKey(unsigned char c) {
    int group;
    if (c >= '0' && c <= '9')
        group = 1;
    else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        group = 2;
    else if (c >= 0x80)
        group = 3;
    else
        group = 0;
    const int lower = (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
    return group << 8 | lower;
}

}  // namespace

bool collatesBefore(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int ka = collationKey(static_cast<unsigned char>(a[i]));
        const int kb = collationKey(static_cast<unsigned char>(b[i]));
        if (ka != kb) return ka < kb;
    }
    return a.size() < b.size();
}

}  // namespace ui
