#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "generator/side.h"
#include "shell/held_entries.h"
#include "ui/types.h"

namespace sortiva {

// The armies of a mission: a country name as the user picks it (a string-table entry in the current
// language, or the fixed "Romania"), its nation code, its side, the regiment prefix of its flight groups
// and the markings code of its static aircraft.

struct Country {
    // String-table entry of the name, or 0 for `fixedName`.
    int entry;
    std::string_view fixedName;
    // The entry of the army in the string-table list of the player's armies (which translates the
    // player's list), 0 for France, which is not in it.
    int armyListEntry;
    std::string_view nation;
    bool allied;
    std::string_view regimentPrefix;
    std::string_view markingsCode;
};
std::span<const Country> Countries();

// The countries' names held for a piece of work that looks countries up again and again (the string-table
// entries that name countries: 155 to 163).
using HeldCountryNames = HeldEntries<155, 9>;

// The country's name in the current interface language.
std::string CountryName(const Country& country);

// The country a name stands for: its name in the current language, or any text of it in the string
// table in either language (its own entry and its entry in the army list: "Romania" and "Roumanie"
// alike); null for a text that names no country. Every lookup of a country name goes through here, so a
// list in either language gives the same answers.
const Country* FindCountry(std::string_view name);

// Whether a nation code (exact, letter case distinguished) is one of the Allied side; false for the
// empty text and any text that is no nation code.
bool IsAlliedNationCode(std::string_view nation);
// The country name of a nation code, upper-cased first; the empty text for a text that is no nation
// code.
std::string NationToCountry(std::string_view nation);
// The regiment prefix of a country name; the empty text for any other text.
std::string CountryToDefaultSquadron(std::string_view country);
// The markings code of a country name; the empty text for any other text.
std::string CountryToMarkingsCode(std::string_view country);

// The armies the player chooses from with a plane list, in list order and as the current language names
// them: the Ace Expansion list has no RAAF and no RNZAF; France is for the AI only.
std::vector<std::string> PlayerArmyChoices(bool aceExpansion);

// Whether the player's army (the quick-mission window's choice) is of the Allied side.
bool PlayerIsAllied();
// "Allied" or "Axis", by PlayerIsAllied.
std::string PlayerSideName();
// The army a side's groups fly for: the player's is Allied when PlayerIsAllied, the AI's the other.
Army ArmyOf(Side side);
// The colour of an army on the map and in the options: Allied red, Axis blue.
ui::Colour ArmyColour(Army army);

}  // namespace sortiva
