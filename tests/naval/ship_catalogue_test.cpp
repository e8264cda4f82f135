// The fleet ship catalogue: captions to classes and back in both interface languages, the carriers, and
// the classes against the simulator's own list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "naval/carrier_groups.h"
#include "naval/ship_catalogue.h"
#include "shell/language.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

void UseLanguage(std::int16_t language) {
    SetLanguageIndex(language);
    modVar().LanguageOffset = std::int16_t(GetLanguageOffset(language));
}

enum class Lookup { AxisClass, AlliedClass, AxisName, AlliedName };

std::string Look(Lookup lookup, const std::string& text) {
    switch (lookup) {
        case Lookup::AxisClass:
            return GetAxisShipClass(text);
        case Lookup::AlliedClass:
            return GetAlliedShipClass(text);
        case Lookup::AxisName:
            return GetAxisShipName(text);
        case Lookup::AlliedName:
            return GetAlliedShipName(text);
    }
    return {};
}

TEST(ShipCatalogue, CaptionsAndClassesInBothLanguages) {
    testing::TestApp test;
    constexpr std::int16_t english = 0, french = 1;
    const struct {
        std::int16_t language;
        Lookup lookup;
        const char* text;
        const char* expected;
    } cases[] = {
        // One caption, a class of each side.
        {english, Lookup::AxisClass, "Battleship Generic", "IJNBBGeneric"},
        {english, Lookup::AlliedClass, "Battleship Generic", "USSBBGeneric"},
        // The translated captions are those of the current language only.
        {english, Lookup::AlliedClass, "Carrier Generic", "USSCVGeneric"},
        {english, Lookup::AxisClass, "Dry Cargo Ship", "Tramp"},
        {french, Lookup::AxisClass, "Porte-Avions Générique", "IJNCVGeneric"},
        {french, Lookup::AxisClass, "Cargo", "Tramp"},
        {french, Lookup::AxisClass, "Carrier Generic", ""},
        {english, Lookup::AxisClass, "Cargo", ""},
        {french, Lookup::AlliedClass, "Tanker", "Tanker"},
        {english, Lookup::AlliedClass, "Tanker", ""},
        {english, Lookup::AlliedClass, "Liquid Cargo Carrier", "Tanker"},
        // Exact texts: case and blanks count.
        {english, Lookup::AlliedClass, "carrier generic", ""},
        {english, Lookup::AxisClass, " Trawl", ""},
        {english, Lookup::AxisClass, "", ""},
        {english, Lookup::AlliedClass, "O'Bannon DD450", "USSOBannonDD450"},
        {french, Lookup::AlliedClass, "Prince of Wales BB", "HMSPoWBB"},
        // Classes back to labels: the generic carriers stay English, the cargo ships follow the language.
        {english, Lookup::AxisName, "Tramp", "Dry Cargo Ship"},
        {french, Lookup::AxisName, "Tramp", "Cargo"},
        {french, Lookup::AlliedName, "Tanker", "Tanker"},
        {english, Lookup::AxisName, "IJNCVGeneric", "Carrier Generic"},
        {french, Lookup::AxisName, "IJNCVGeneric", "Carrier Generic"},
        {french, Lookup::AlliedName, "USSCVGeneric", "Carrier Generic"},
        {english, Lookup::AxisName, "Murgesku", "Amiral Murgesku"},
        // Each side knows its own classes only; "Inactive" comes back from both, but no caption leads to it.
        {english, Lookup::AlliedName, "IJNAkagiCV", ""},
        {english, Lookup::AxisName, "USSBBGeneric", ""},
        {english, Lookup::AlliedName, "Inactive", "Inactive"},
        {french, Lookup::AxisName, "Inactive", "Inactive"},
        {english, Lookup::AxisClass, "Inactive", ""},
        {english, Lookup::AlliedName, "", ""},
    };
    for (const auto& c : cases) {
        UseLanguage(c.language);
        EXPECT_EQ(Look(c.lookup, c.text), c.expected)
            << int(c.lookup) << " of \"" << c.text << "\", language " << c.language;
    }
}

// Every type of both lists goes from its caption to its class and back in both languages: no caption
// hides another of its side, and each class has one type.
TEST(ShipCatalogue, EveryTypeRoundTripsAndTheListsHoldTheirCounts) {
    testing::TestApp test;
    EXPECT_EQ(ShipTypes(Army::Axis).size(), 24u);
    EXPECT_EQ(ShipTypes(Army::Allied).size(), 28u);
    for (std::int16_t language : {0, 1}) {
        UseLanguage(language);
        for (Army army : {Army::Axis, Army::Allied}) {
            std::set<std::string> codes;
            for (const ShipType& type : ShipTypes(army)) {
                const std::string caption = ShipTypeCaption(type);
                EXPECT_FALSE(caption.empty()) << type.code;
                EXPECT_EQ(ShipClassOf(army, caption), type.code) << caption;
                const std::string name = ShipNameOf(army, std::string(type.code));
                EXPECT_TRUE(name == caption || name == "Carrier Generic") << type.code << " gives " << name;
                EXPECT_TRUE(codes.insert(std::string(type.code)).second) << type.code << " twice";
            }
        }
    }
}

TEST(ShipCatalogue, ItsCarriersAreTheCarrierClasses) {
    std::set<std::string> carriers;
    for (Army army : {Army::Axis, Army::Allied})
        for (const ShipType& type : ShipTypes(army)) {
            EXPECT_EQ(IsCarrierClass(type.code), type.carrier) << type.code;
            if (type.carrier) carriers.insert(std::string(type.code));
        }
    EXPECT_EQ(carriers.size(), 13u);
    for (const char* other : {"USSBBGeneric", "Tral", "Tanker", "", "ijncvgeneric", "IJNCVGeneric "})
        EXPECT_FALSE(IsCarrierClass(other)) << other;
}

// The simulator's reference lists of the machine the project is developed on, beside the project's
// folder; a clone elsewhere has none, and the test says so.
std::filesystem::path ReferenceFolder() {
    if (const char* folder = std::getenv("SORTIVA_SIMULATOR_REFERENCE")) return folder;
    return std::filesystem::path(SORTIVA_SOURCE_DIR).parent_path() / "shared" / "reference" / "simulator";
}

std::set<std::string> Lines(const std::filesystem::path& file) {
    std::set<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.insert(line);
    }
    return lines;
}

// Every class the catalogue writes after "Ships." is one of the simulator's: a line of its ship class
// list, or a "[Ships.<class>]" section of its chief list, which names some classes the other list lacks.
TEST(ShipCatalogue, EveryClassIsTheSimulators) {
    const std::filesystem::path folder = ReferenceFolder();
    if (!std::filesystem::exists(folder / "ship-classes.txt"))
        GTEST_SKIP() << "the simulator's ship class list is not at " << folder;
    std::set<std::string> known = Lines(folder / "ship-classes.txt");
    for (const std::string& line : Lines(folder / "chief.ini"))
        if (line.starts_with("[Ships.") && line.ends_with("]")) known.insert(line.substr(7, line.size() - 8));
    for (Army army : {Army::Axis, Army::Allied})
        for (const ShipType& type : ShipTypes(army))
            EXPECT_TRUE(known.contains(std::string(type.code))) << type.code;
}

}  // namespace
}  // namespace sortiva
