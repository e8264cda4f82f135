/*
 * Text helpers where only the blank character is trimmed and only ASCII letters change case; every
 * other byte, UTF-8 bytes included, passes unchanged. The copying versions wrap the view versions.
 */
#include "shell/text_routines.h"

#include <algorithm>

namespace sortiva {
namespace {
char lowerCase(char c) {
    // Only A to Z change; accented letters and other bytes stay as they are.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
char upperCase(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}
}  // namespace

std::string TrimBlanks(std::string_view text) {
    return std::string(TrimmedOfBlanks(text));
}

std::string_view TrimmedOfBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // "  ab  " gives first 2 and last 3, so the length is 3 - 2 + 1 = 2 and the result is "ab".
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), lowerCase);
    return lower;
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), upperCase);
    return upper;
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    // ranges::equal also compares lengths, so "ab" and "ABC" differ.
    return std::ranges::equal(a, b, [](char x, char y) { return lowerCase(x) == lowerCase(y); });
}

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (std::string_view part : parts)
        size += part.size();
    // Sized once to the total, so the copies below never reallocate.
    std::string text(size, '\0');
    char* end = text.data();
    for (std::string_view part : parts)
        end += part.copy(end, part.size());
    return text;
}

}  // namespace sortiva
