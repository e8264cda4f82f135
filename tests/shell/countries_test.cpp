/*
 * Checks the country table in both interface languages: each nation code maps to one country, and
 * that country's English and French names both lead to the same default squadron prefix, markings
 * code and table entry. The parameterized fixture runs each test once per language, setting the
 * language index and its offset first. The player's side is read from the text of the quick
 * mission form's army combo box, which may be in either language.
 */
#include <gtest/gtest.h>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/countries.h"
#include "shell/language.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

// One country as the table should hold it; allied decides both IsAlliedNationCode and
// PlayerIsAllied.
struct CountryCase {
    const char* english;
    const char* french;
    const char* nation;
    bool allied;
    const char* prefix;
    const char* markings;
};

const CountryCase countryCases[] = {
    {"USA", "USA", "USA", true, "usa01", "us"},
    {"Great Britain", "Grande Bretagne", "UK", true, "gb01", "gb"},
    {"Russia", "Russie", "RU", true, "r01", "null"},
    {"France", "France", "FR", true, "fr01", "fr"},
    {"RNZAF", "Nlle Zélande", "RZ", true, "RZ_NN", "RZ"},
    {"Japan", "Japon", "JA", false, "ja01", "ja"},
    {"Germany", "Allemagne", "GER", false, "g01", "de"},
    {"Italy", "Italie", "IT", false, "i01", "it"},
    {"RAAF", "Australie", "RA", true, "RA_NN", "gb"},
    {"Romania", "Roumanie", "RO", false, "ro01", "ro"},
};

// GetLanguageOffset derives the offset from the index, and both are set so the lookups see a
// consistent language.
void chooseLanguage(int language) {
    modVar().LanguageIndex = std::int16_t(language);
    modVar().LanguageOffset = std::int16_t(GetLanguageOffset(std::int16_t(language)));
}

class CountriesTest : public ::testing::TestWithParam<int> {
protected:
    testing::TestApp test;
};

TEST_P(CountriesTest, NamesOfEitherLanguageStandForTheSameCountry) {
    const bool french = GetParam() == 1;
    chooseLanguage(GetParam());
    EXPECT_EQ(Countries().size(), std::size(countryCases));
    for (const CountryCase& c : countryCases) {
        // Romania keeps its English name in the program's own lists; the translated player's list says
        // "Roumanie".
        const bool romania = std::string(c.nation) == "RO";
        // Only this lookup answers in the current language.
        EXPECT_EQ(NationToCountry(c.nation), french && !romania ? c.french : c.english) << c.nation;
        EXPECT_EQ(IsAlliedNationCode(c.nation), c.allied) << c.nation;
        // Either name is accepted whatever language is current.
        for (const char* name : {c.english, c.french}) {
            EXPECT_EQ(CountryToDefaultSquadron(name), c.prefix) << name;
            EXPECT_EQ(CountryToMarkingsCode(name), c.markings) << name;
            ASSERT_NE(FindCountry(name), nullptr) << name;
            EXPECT_EQ(FindCountry(name)->nation, c.nation) << name;
        }
    }
}

TEST_P(CountriesTest, PlayerSideFollowsThePlayersArmy) {
    chooseLanguage(GetParam());
    ui::ComboBox& army = test.app().form<fmQuickMis>().cboPlyrArmy;
    army.clear();
    for (const CountryCase& c : countryCases) {
        army.addItem(c.english);
        if (std::string(c.english) != c.french) army.addItem(c.french);
    }
    // With nothing chosen, the player counts as not allied and the side is named Axis.
    EXPECT_FALSE(PlayerIsAllied()) << "no army chosen";
    EXPECT_EQ(PlayerSideName(), "Axis");
    const bool french = GetParam() == 1;
    for (const CountryCase& c : countryCases) {
        if (std::string(c.english) == "France") continue;  // the player's army list never offers France
        army.setText(french ? c.french : c.english);
        EXPECT_EQ(PlayerIsAllied(), c.allied) << army.text();
        EXPECT_EQ(PlayerSideName(), c.allied ? "Allied" : "Axis") << army.text();
        // A name of the other language still finds the country.
        army.setText(french ? c.english : c.french);
        EXPECT_EQ(PlayerIsAllied(), c.allied) << army.text() << " is of the other language";
    }
}

// Parameter 0 is English and 1 French, as the tests read french from GetParam() == 1.
INSTANTIATE_TEST_SUITE_P(BothLanguages, CountriesTest, ::testing::Values(0, 1));

// Only NationToCountry ignores case in a nation code, as "ro" and "Ger" show, yet a leading blank
// still fails it. IsAlliedNationCode, CountryToDefaultSquadron and CountryToMarkingsCode need
// exact text, and unknown or empty input gives false or the empty string.
TEST(Countries, NationCodesAreExactExceptForNationToCountry) {
    testing::TestApp test;
    EXPECT_EQ(NationToCountry("ro"), "Romania");
    EXPECT_EQ(NationToCountry("Ger"), "Germany");
    EXPECT_EQ(NationToCountry(" UK"), "");
    EXPECT_EQ(NationToCountry("XX"), "");
    EXPECT_EQ(NationToCountry(""), "");
    EXPECT_FALSE(IsAlliedNationCode("usa"));
    EXPECT_FALSE(IsAlliedNationCode(""));
    EXPECT_FALSE(IsAlliedNationCode("USA "));
    EXPECT_EQ(CountryToDefaultSquadron(""), "");
    EXPECT_EQ(CountryToDefaultSquadron("romania"), "");
    EXPECT_EQ(CountryToMarkingsCode("RAAF "), "");
}

}  // namespace
}  // namespace sortiva
