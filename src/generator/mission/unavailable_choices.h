#pragma once

#include <string>
#include <string_view>

namespace sortiva {

class fmQuickMis;

// The choices of the quick mission that Create Mission cannot honour: the few combinations that can never
// be written whole (the target columns of a map without roads, an attack on the anchored ships of a map
// that has none, an attack on a base or anchorage that holds no enemy objects, anchored ships with a
// template). A mission with such a choice would name objects it lacks (a chief, a static object) or leave
// out what was asked for, so Create Mission refuses it with a message that says what is not available and
// what to choose instead. The mission sweeps of the tests show that every mission that is not refused
// resolves every name it holds.
struct UnavailableChoice {
    // The entry's name.
    std::string_view name;
    // Whether the window's choices, on the current map, make it.
    bool (*chosen)(const fmQuickMis& window, std::string_view map);
    // The string-table entries of the message: what is not available (the map's name follows it when
    // `namesMap`) and what to choose instead.
    int what;
    bool namesMap;
    int instead;
};

// The first entry that the window's choices make on the current map, or null; the entries are asked in
// their table's order.
const UnavailableChoice* ChosenUnavailableChoice(const fmQuickMis& window);

// The warning of an entry: title and text in the interface language.
struct UnavailableChoiceMessage {
    std::string title;
    std::string text;
};
UnavailableChoiceMessage MessageOf(const UnavailableChoice& choice, std::string_view map);

// False, after the warning of the first unavailable choice, when the window makes one; true otherwise.
bool ChoicesAvailable(const fmQuickMis& window);

}  // namespace sortiva
