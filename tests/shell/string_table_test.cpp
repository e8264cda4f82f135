/*
 * Checks the numbered text table. `parse` reads lines of a number, a tab and a text, and passes
 * over lines starting with "#" and blank lines. It refuses a line without a tab, a number that
 * isn't a number, and any number seen twice, wherever the repeat falls. `text` returns an empty
 * string for a number the table doesn't hold, so `contains` is what tells a held empty text from a
 * missing one. `builtIn` is the program's own table. It is checked for an English and French pair
 * per entry (below 5000 and 5000 higher), for texts the windows compare against, and for counted
 * list blocks.
 */
#include <gtest/gtest.h>

#include "shell/string_table.h"

namespace sortiva {
namespace {

TEST(StringTable, ReadsNumberedLinesAndKeepsTextsExactly) {
    // The lines need not come in the order of their numbers.
    const StringTable table = StringTable::parse(
        "# a comment\n\n5104\tAutre\n10\tEnvironment\n70000\tFar\n104\tOther \r\n-3\tBelow\n");
    EXPECT_EQ(table.text(10), "Environment");
    // The line ends in a blank and a carriage return: the expected text drops the "\r" but keeps
    // the blank before it.
    EXPECT_EQ(table.text(104), "Other ") << "trailing blanks belong to the text";
    EXPECT_EQ(table.text(5104), "Autre");
    // 11 lies between the held 10 and 104, yet lookup is exact, so a number not held gives ""
    // rather than a neighbour's text.
    EXPECT_EQ(table.text(11), "");
    // Numbers far from the others, or below zero, are found as well.
    EXPECT_EQ(table.text(70000), "Far");
    EXPECT_EQ(table.text(-3), "Below");
    // 69999 and -1 sit right next to held numbers, so a lookup that rounded to the nearest entry
    // would fail these.
    EXPECT_EQ(table.text(69999), "");
    EXPECT_EQ(table.text(-1), "");
    for (int held : {10, 104, 5104, 70000, -3}) EXPECT_TRUE(table.contains(held)) << held;
    for (int missing : {11, 5103, 69999, 70001, -1}) EXPECT_FALSE(table.contains(missing)) << missing;
}

TEST(StringTable, RefusesMalformedLines) {
    // The separator must be a tab; a space leaves no number and text to split.
    EXPECT_THROW(StringTable::parse("10 Environment\n"), std::runtime_error);
    EXPECT_THROW(StringTable::parse("x\tword\n"), std::runtime_error);
    // A repeat is refused whether it follows at once, comes after another line, or is far from the
    // rest of the numbers.
    EXPECT_THROW(StringTable::parse("10\ta\n10\tb\n"), std::runtime_error);
    EXPECT_THROW(StringTable::parse("10\ta\n11\tb\n10\tc\n"), std::runtime_error);
    EXPECT_THROW(StringTable::parse("70000\ta\n12\tb\n70000\tc\n"), std::runtime_error);
}

TEST(StringTable, BuiltInTableHasEveryEntryInBothLanguages) {
    const StringTable& table = StringTable::builtIn();
    for (const auto& [number, text] : table.entries()) {
        // These three numbers are left out of the pairing check. Every other entry needs its
        // partner, e.g. 942 needs 5942 and 5400 needs 400.
        if (number == 8 || number == 9 || number == 5009) continue;
        const int partner = number < 5000 ? number + 5000 : number - 5000;
        EXPECT_TRUE(table.contains(partner)) << number << " \"" << text << "\" has no entry " << partner;
    }
    EXPECT_EQ(table.text(942), "Invalid Plane Selection");
    EXPECT_EQ(table.text(5400), "Générateur de Missions Rapides - Sortiva");
}

TEST(StringTable, FrenchTextsQuotedByTheWindowsThatShowThem) {
    // Ship captions are compared with 5343; the aircraft selector's texts are its own design.
    const std::pair<int, const char*> quoted[] = {
        {5343, "Porte-Avions Générique"},
        {6140, "Fermeture de Kestrix's Aicraft en sortant"},
        {6144, "Nom des Avions"},
        {6152, "Cargo"},
        {6154, "Jet"},
        {6168, "Sélection d'Appareils..."},
        {6173, "SVP sélectionnez un appareil dans la liste de la grille."},
    };
    const StringTable& table = StringTable::builtIn();
    // Each text is compared exactly, so changing one of these entries in the built-in table breaks
    // the window that compares with it.
    for (const auto& [number, text] : quoted)
        EXPECT_EQ(table.text(number), text) << number;
}

TEST(StringTable, EveryListBlockHoldsAsManyItemsAsItsCount) {
    const StringTable& table = StringTable::builtIn();
    // Each listed number holds an item count as decimal text, read by `stoi`. For a count of n at
    // 31, items 32 to 31+n must be non-empty, and entry 30 must start with "*". Offset 5000
    // repeats this on the French copy.
    for (int count : {31, 42, 49, 361, 456, 481, 489, 525, 532, 546, 812, 1109, 1143}) {
        for (int offset : {0, 5000}) {
            const int items = std::stoi(table.text(count + offset));
            for (int i = 1; i <= items; ++i)
                EXPECT_FALSE(table.text(count + offset + i).empty())
                    << "block " << count + offset << " item " << i;
            // `rfind("*", 0)` searches only at position 0, so comparing its result with 0 tests
            // for a "*" prefix.
            EXPECT_EQ(table.text(count + offset - 1).rfind("*", 0), 0u) << "block " << count << " heading";
        }
    }
}

}  // namespace
}  // namespace sortiva
