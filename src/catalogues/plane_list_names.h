#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace sortiva {

// Building fixed aircraft lists from other fixed lists at compile time.

// The lists one after the other.
template <std::size_t... N>
constexpr auto JoinNames(const std::array<std::string_view, N>&... lists) {
    std::array<std::string_view, (N + ...)> joined{};
    auto at = joined.begin();
    ((at = std::copy(lists.begin(), lists.end(), at)), ...);
    return joined;
}

// The first `Count` names of a list.
template <std::size_t Count, std::size_t N>
constexpr auto LeadingNames(const std::array<std::string_view, N>& list) {
    static_assert(Count <= N);
    std::array<std::string_view, Count> leading{};
    std::copy(list.begin(), list.begin() + Count, leading.begin());
    return leading;
}

}  // namespace sortiva
