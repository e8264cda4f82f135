/*
 * Holds the ten countries in one constant table and answers lookups by country name, by nation
 * code or by the player's choice. Name lookup first compares each country's current-language name.
 * It then falls back to the fixed name and to both string-table entries in either language. The
 * player's side comes from the quick-mission window's army choice, and the AI side is taken as the
 * other one.
 */
#include "shell/countries.h"

#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/language.h"

namespace sortiva {
namespace {

// A zero entry means the fixed name is used (Romania); a zero armyListEntry means no army-list
// entry (France). isTextOf treats both zeros as matching nothing.
constexpr Country countries[] = {
    {155, "", 555, "USA", true, "usa01", "us"},  // USA
    {156, "", 548, "UK", true, "gb01", "gb"},    // Great Britain
    {157, "", 554, "RU", true, "r01", "null"},   // Russia
    {158, "", 0, "FR", true, "fr01", "fr"},      // France
    {159, "", 552, "RZ", true, "RZ_NN", "RZ"},   // RNZAF
    {160, "", 550, "JA", false, "ja01", "ja"},   // Japan
    {161, "", 547, "GER", false, "g01", "de"},   // Germany
    {162, "", 549, "IT", false, "i01", "it"},    // Italy
    {163, "", 551, "RA", true, "RA_NN", "gb"},   // RAAF
    {0, "Romania", 553, "RO", false, "ro01", "ro"},
};

bool isTextOf(std::string_view name, int entry) {
    if (entry == 0) return false;
    const StringTable& table = app().strings();
    // The name is compared with the entry's text and with the text at the entry offset by
    // GetLanguageOffset(1).
    return name == table.text(entry) || name == table.text(entry + GetLanguageOffset(1));
}

const Country* findNation(std::string_view nation) {
    for (const Country& country : countries)
        if (country.nation == nation) return &country;
    return nullptr;
}

// The name of a country in the current language, as CountryName gives it.
std::string_view nameOf(const Country& country) {
    return country.entry != 0 ? HeldCountryNames::text(country.entry) : country.fixedName;
}

std::string upperCase(std::string_view text) {
    std::string upper(text);
    // Upper-cases ASCII letters only, so "usa" becomes "USA" before the exact nation lookup.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return upper;
}

}  // namespace

std::span<const Country> Countries() {
    return countries;
}

std::string CountryName(const Country& country) {
    return std::string(nameOf(country));
}

const Country* FindCountry(std::string_view name) {
    for (const Country& country : countries)
        if (nameOf(country) == name) return &country;
    // This second pass runs only when no current-language name matched; "Romania" matches the
    // fixed name whatever the language.
    for (const Country& country : countries)
        if ((!country.fixedName.empty() && name == country.fixedName) || isTextOf(name, country.entry) ||
            isTextOf(name, country.armyListEntry))
            return &country;
    return nullptr;
}

bool IsAlliedNationCode(std::string_view nation) {
    const Country* country = findNation(nation);
    return country && country->allied;
}

std::string NationToCountry(std::string_view nation) {
    const Country* country = findNation(upperCase(nation));
    return country ? CountryName(*country) : std::string();
}

std::string CountryToDefaultSquadron(std::string_view country) {
    const Country* found = FindCountry(country);
    return found ? std::string(found->regimentPrefix) : std::string();
}

std::string CountryToMarkingsCode(std::string_view country) {
    const Country* found = FindCountry(country);
    return found ? std::string(found->markingsCode) : std::string();
}

std::vector<std::string> PlayerArmyChoices(bool aceExpansion) {
    std::vector<std::string> armies;
    // Germany, Great Britain, Italy and Japan come first. RAAF and RNZAF follow unless
    // aceExpansion is set, then Romania, Russia and USA. France (158) is never offered.
    for (int entry : {161, 156, 162, 160})
        armies.push_back(UIString(entry));
    if (!aceExpansion) {
        armies.push_back(UIString(163));
        armies.push_back(UIString(159));
    }
    armies.push_back("Romania");
    armies.push_back(UIString(157));
    armies.push_back(UIString(155));
    return armies;
}

bool PlayerIsAllied() {
    const Country* country = FindCountry(app().form<fmQuickMis>().cboPlyrArmy.text());
    return country && country->allied;
}

std::string PlayerSideName() {
    return PlayerIsAllied() ? "Allied" : "Axis";
}

Army ArmyOf(Side side) {
    // Allied when the side is the player and the player is Allied, or when the side is the AI and
    // the player is Axis.
    return (side == Side::Player) == PlayerIsAllied() ? Army::Allied : Army::Axis;
}

ui::Colour ArmyColour(Army army) {
    return army == Army::Allied ? ui::colours::red : ui::colours::blue;
}

}  // namespace sortiva
