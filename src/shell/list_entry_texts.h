#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace sortiva {

// Entries of lists that the program shows in the interface language but stores and compares by what
// they stand for: the plane list "All" (entry 482) and the icon sizes (526 to 528). The settings file
// holds their English texts, so a file written in one language reads back in the other.

// The text of string-table entry `entry` in the interface language (LanguageIndex), whatever the
// offset of the last translation.
std::string InterfaceText(int entry);

// Whether `text` is the English or the French text of entry `entry`.
bool IsEntryText(std::string_view text, int entry);

// The English text of whichever of `entries` `text` is, in either language; `text` itself when it is
// none of them (a fixed name such as "Ace Expansion").
std::string EnglishEntryText(std::string_view text, std::span<const int> entries);
// The same in the interface language: what a list shows for a text stored in either language.
std::string InterfaceEntryText(std::string_view text, std::span<const int> entries);

inline constexpr std::array<int, 3> kPlaneListEntries = {482, 483, 484};
inline constexpr std::array<int, 3> kIconSizeEntries = {526, 527, 528};

}  // namespace sortiva
