// The aircraft catalogue as the selector reads it: a line of twelve items is a record, any other line is
// passed over and named, and nothing in the file makes the reading fail.
#include <gtest/gtest.h>

#include "selector_program.h"

namespace sortiva::testing {
namespace {

// rows must match the grid exactly, including the padding rows.
struct ReaderCase {
    const char* name;
    std::string file;
    // The grid's rows under the header, as "ID:Year:Flyable", blank padding rows as "::".
    std::vector<std::string> rows;
    // The message that names the lines passed over, or nothing.
    std::string passedOver;
};

// The Year is the third item and Flyable the second; the other ten items are fixed.
std::string Record(const std::string& id, const std::string& year, const std::string& flyable = "Yes") {
    return id + "," + flyable + "," + year + ",Allied,USA,Yes,No,No,No,No,No,No";
}

// The grid always shows nine rows under its header, so fewer records leave "::" rows. Two records
// give two rows plus seven padding rows.
std::vector<std::string> Padded(std::vector<std::string> rows) {
    while (rows.size() < 9)
        rows.push_back("::");
    return rows;
}

TEST(CatalogueReader, KeepsWholeRecordsAsReadAndNamesTheLinesItPassesOver) {
    const ReaderCase cases[] = {
        {"flag words as written; an empty Year, a Year with a leading zero and blanks before items",
         Record("A", "") + "\r\n" + Record("B", "01941", "yES") + "\r\n" + "C, Y,  1942 ,Allied,USA,No,No,No,No,No,No,No\r\n",
         Padded({"A:0:Yes", "B:1941:yES", "C:1942:Y"}), ""},
        {"duplicate IDs are both read", Record("A", "1941") + "\r\n" + Record("A", "1943") + "\r\n",
         Padded({"A:1941:Yes", "A:1943:Yes"}), ""},
        {"a record broken over lines, blank lines and a last line without its end: the broken parts make none",
         "A,Yes,1941,Allied\r\n\r\nUSA,Yes,No,No,No,No,No,No\r\n   \r\n" + Record("B", "1942"), Padded({"B:1942:Yes"}),
         "1, 3"},
        {"a line whose Year is outside 16 bits or no whole number makes none",
         Record("A", "70000") + "\r\n" + Record("B", "19x1") + "\r\n" + Record("C", "-32768") + "\r\n" +
             Record("D", "+01942") + "\r\n",
         Padded({"C:-32768:Yes", "D:1942:Yes"}), "1, 2"},
        {"a Year of one sign before its digits, blanks around it, makes one; any other sign, or a sign alone, none",
         Record("A", "+-1") + "\r\n" + Record("B", "+") + "\r\n" + Record("C", "-") + "\r\n" + Record("D", "--1") +
             "\r\n" + Record("E", "++1") + "\r\n" + Record("F", "-+1") + "\r\n" + Record("G", "+ 1") + "\r\n" +
             Record("H", " 1 ") + "\r\n" + Record("I", "-0") + "\r\n" + Record("J", "\t-7") + "\r\n",
         Padded({"H:1:Yes", "I:0:Yes", "J:-7:Yes"}), "1, 2, 3, 4, 5, 6, 7"},
        {"a note and lines of eleven and thirteen items move no record",
         "; my note\r\n" + Record("A", "1941") + "\r\nB,Yes,1942,Allied,USA,Yes,No,No,No,No,No\r\n" +
             Record("C", "1943") + ",extra\r\n" + Record("D", "1944") + "\r\n",
         Padded({"A:1941:Yes", "D:1944:Yes"}), "1, 3, 4"},
        {"items left at the end are named once each", Record("A", "1941") + "\r\nB,Yes\r\n1942,Allied\r\n",
         Padded({"A:1941:Yes"}), "2, 3"},
        {"a file without a record", "\r\n", Padded({}), ""},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        SelectorProgram program(c.file);
        // Drops whatever the program said before the selector shows, so only the reading's message
        // is counted.
        program.platform().clearMessages();
        std::vector<std::string> rows;
        program.withSelector([&](Form_Mother& selector) {
            const ui::Grid& grid = selector.Grid_SelectPlanes;
            // Row 0 is the header. Columns 0, 2 and 1 hold the ID, the Year and Flyable, giving
            // "ID:Year:Flyable".
            for (int row = 1; row < grid.rows(); ++row)
                rows.push_back(grid.textMatrix(row, 0) + ":" + grid.textMatrix(row, 2) + ":" + grid.textMatrix(row, 1));
        });
        EXPECT_EQ(rows, c.rows);
        if (c.passedOver.empty()) {
            EXPECT_TRUE(program.platform().messages().empty());
        } else {
            ASSERT_EQ(program.platform().messages().size(), 1u);
            const auto& message = program.platform().messages()[0].request;
            EXPECT_EQ(message.title, "Aircraft Catalogue");
            EXPECT_NE(message.text.find(CatalogueFilePath(false)), std::string::npos);
            // The numbers must appear exactly as ": 1, 3." in the message text.
            EXPECT_NE(message.text.find(": " + c.passedOver + "."), std::string::npos) << message.text;
        }
    }
}

// A file of thousands of lines that make no entry (saved with ";" in place of ","): the message names the
// first twenty by their numbers and says how many more there are, so that it fits the screen.
TEST(CatalogueReader, NamesTheFirstLinesThatMakeNoEntryAndHowManyMore) {
    struct Case {
        bool french;
        int passedOver;
        std::string numbers;
    };
    std::string first20;
    for (int line = 2; line <= 21; ++line)
        first20 += (line == 2 ? "" : ", ") + std::to_string(line);
    const Case cases[] = {
        {false, 20, first20},
        {false, 21, first20 + " and 1 more"},
        {false, 4000, first20 + " and 3980 more"},
        {true, 4000, first20 + " et 3980 autres"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.passedOver) + (c.french ? ", French" : ""));
        std::string file = Record("A", "1941") + "\r\n";
        // With ";" in place of "," each such line is a single item, so none makes a record. With
        // 4000 of them, 20 are named and 3980 are counted.
        for (int line = 0; line < c.passedOver; ++line)
            file += "B" + std::to_string(line) + ";Yes;1942;Allied;USA;Yes;No;No;No;No;No;No\r\n";
        SelectorProgram program(file, c.french);
        program.platform().clearMessages();
        program.withSelector([](Form_Mother&) {});
        ASSERT_EQ(program.platform().messages().size(), 1u);
        EXPECT_EQ(program.platform().messages()[0].request.text,
                  CatalogueFilePath(c.french) + "\r" + UIString(1179) + " " + c.numbers + ".");
    }
}

TEST(CatalogueReader, FillsTheStoresAndTheSortedListFromTheFile) {
    SelectorProgram program("b,Yes,01941,Allied,USA,Yes,No,No,No,No,No,No\r\n"
                            "A,Yes,,Axis,Germany,Yes,No,No,No,No,No,No\r\n"
                            "C, No ,1943,Axis,Italy,No,No,No,No,No,No,No\r\n");
    program.withSelector([](Form_Mother&) {});
    // The stores keep the file order ("b" first), the Year 01941 as 1941 and Flyable " No " as
    // "No". The selected rows are 1 to 3, and the empty Year of A shows as 0 in the list below.
    const PlaneParameters& stores = planeParameters();
    ASSERT_EQ(stores.AircraftCatalogue.size(), 3u);
    EXPECT_EQ(stores.AircraftCatalogue[0].AircraftID, "b") << "file order";
    EXPECT_EQ(stores.AircraftCatalogue[0].Year, 1941);
    EXPECT_EQ(stores.AircraftCatalogue[2].Flyable, "No") << "blanks around an item are dropped";
    EXPECT_EQ(stores.SelectedCatalogueRows, (std::vector<int>{1, 2, 3}));
    // The list is alphabetical, letter case ignored; the Year a plain whole number.
    EXPECT_EQ(program.selector().lstAll.items(),
              (std::vector<std::string>{"A,Yes,0,Axis,Germany,Yes,No,No,No,No,No,No",
                                        "b,Yes,1941,Allied,USA,Yes,No,No,No,No,No,No",
                                        "C,No,1943,Axis,Italy,No,No,No,No,No,No,No"}));
}

}  // namespace
}  // namespace sortiva::testing
