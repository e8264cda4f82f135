#include "ui/collation.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ui {
namespace {

// Sort key of one byte: its class (punctuation, digit, letter, non-ASCII) and its lower-case value.
constexpr std::uint16_t collationKey(unsigned char c) {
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
    return std::uint16_t(group << 8 | lower);
}

constexpr std::array<std::uint16_t, 256> kCollationKeys = [] {
    std::array<std::uint16_t, 256> keys{};
    for (int c = 0; c < 256; ++c)
        keys[std::size_t(c)] = collationKey(static_cast<unsigned char>(c));
    return keys;
}();

}  // namespace

bool collatesBefore(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0;; ++i) {
        // Equal bytes have equal keys: the comparison starts where the bytes differ.
        i = std::size_t(std::mismatch(a.begin() + std::ptrdiff_t(i), a.begin() + std::ptrdiff_t(common),
                                      b.begin() + std::ptrdiff_t(i))
                            .first -
                        a.begin());
        if (i == common) return a.size() < b.size();
        const std::uint16_t ka = kCollationKeys[static_cast<unsigned char>(a[i])];
        const std::uint16_t kb = kCollationKeys[static_cast<unsigned char>(b[i])];
        if (ka != kb) return ka < kb;
    }
}

}  // namespace ui
