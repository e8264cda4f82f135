// A vehicle attack made with the mouse in the real program, on Berlin, Burma, Manchuria, Bessarabia and
// Darwin: the mission holds the target columns and trains of the map, each with its road, on Berlin among
// them a tank column picked in the column list, and the attacking groups name them.
#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "data/target_column_roads.h"
#include "end_to_end_fixture.h"
#include "shell/countries.h"
#include "support/map_choice_program.h"
#include "targets/fmCarChoice.h"
#include "targets/target_columns.h"
#include "ui/text_list.h"

namespace desktop::testing {
namespace {

std::vector<std::string> MissionLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

class VehicleAttack : public EndToEnd {
protected:
    explicit VehicleAttack(const char* settings = nullptr) : EndToEnd(settings) {}

    // Column 3 of the side under attack becomes a tank column, picked in the list that a click on its name
    // opens over the additional options. Where the attacking side can change, the Allied side attacks the
    // Axis columns; otherwise (on Darwin) the Axis must already attack the Allied columns.
    void pickTankColumn(sortiva::fmQuickMis& quickMis, sortiva::Army attacked = sortiva::Army::Axis) {
        const ui::Colour attacking = sortiva::ArmyColour(sortiva::OtherArmy(attacked));
        if (attacked == sortiva::Army::Axis && quickMis.shpTeam.fillColor() != attacking)
            click(quickMis.lblAttackTeam);
        ASSERT_EQ(quickMis.shpTeam.fillColor(), attacking);
        sortiva::fmAddOptions& options = app().form<sortiva::fmAddOptions>();
        sortiva::fmCarChoice& columns = app().form<sortiva::fmCarChoice>();
        bool picked = false;
        whenShown([&] { return platform().windowOf(options); },
                  [&](QWidget&) {
                      EXPECT_EQ(options.Shp3.fillColor(), sortiva::ArmyColour(attacked))
                          << "the columns under attack are shown";
                      EXPECT_EQ(options.lblCar3.caption(), sortiva::targetColumnsSV().of(attacked)[2]);
                      whenShown([&] { return platform().windowOf(columns); },
                                [&](QWidget&) { clickRow(columns.lstVehicles, "4-T34"); });
                      click(options.lblCar3);
                      picked = QTest::qWaitFor([&] { return !columns.visible(); });
                      EXPECT_EQ(options.lblCar3.caption(), "4-T34");
                      click(options.imgDone);
                  });
        click(quickMis.imgAddOpts);
        ASSERT_TRUE(QTest::qWaitFor([&] { return picked && !options.visible(); }));
    }

    // Chooses the map and the vehicle attack with the mouse, lays both routes (their points where the map
    // shows them, the picture moved by its offset), picks a tank column when asked, and creates the
    // mission; every column and train of `expected` stands in the chiefs section with its road. The
    // mission's lines are returned.
    std::vector<std::string> makeVehicleAttack(const char* map, const std::set<std::string>& expected,
                                               std::optional<sortiva::Army> tankColumnOf,
                                               const std::vector<QPoint>& player = {{300, 300}, {380, 250}},
                                               const std::vector<QPoint>& ai = {{340, 450}, {380, 380}}) {
        sortiva::fmQuickMis& quickMis = openQuickMission();
        std::filesystem::create_directories(sortiva::mainSV().SingleMisDir);
        chooseMap(map);
        click(quickMis.optIndividual);
        click(quickMis.optGroundAttack);
        EXPECT_TRUE(quickMis.optGroundAttack.value());
        chooseEntry(quickMis.cboPlyrPlane1, "P_51D20NA");
        chooseEntry(quickMis.cboAIPlane1, "BF_109G6");
        // The player's route with the left button, the AI's with the right, away from the airbases' icons.
        const QPoint shown(-quickMis.picMap.left() / 15, -quickMis.picMap.top() / 15);
        const auto onShownMap = [&](std::vector<QPoint> points) {
            for (QPoint& point : points) point += shown;
            return points;
        };
        clickOnMap(Qt::LeftButton, onShownMap(player));
        clickOnMap(Qt::RightButton, onShownMap(ai));
        EXPECT_EQ(quickMis.lstFlyPnts.listCount(), 3);
        EXPECT_EQ(quickMis.lstFlyPntsAI.listCount(), 3);
        if (tankColumnOf) pickTankColumn(quickMis, *tankColumnOf);

        click(quickMis.imgCreate);
        const std::vector<std::string> lines = MissionLines(missionFile());
        std::set<std::string> chiefs, roads, named;
        std::string section;
        for (const std::string& line : lines) {
            if (line.starts_with("[")) {
                section = line;
                if (line.ends_with("_Chief_Road]")) roads.insert(line.substr(1, line.find("_Chief_Road") - 1));
                continue;
            }
            if (section == "[Chiefs]") chiefs.insert(line.substr(2, line.find("_Chief") - 2));
            if (const std::size_t mark = line.find("_Chief 0"); mark != std::string::npos && line.starts_with("  GATTACK"))
                named.insert(line.substr(line.rfind(' ', mark) + 1, mark - line.rfind(' ', mark) - 1));
        }
        EXPECT_EQ(chiefs, expected) << map;
        EXPECT_EQ(roads, expected) << map;
        EXPECT_FALSE(named.empty()) << map << ": the attacking side's groups attack the columns";
        for (const std::string& chief : named) EXPECT_TRUE(chiefs.contains(chief)) << chief;
        return lines;
    }
};

// The eight columns and both trains, each with its road, among them the picked tank column.
TEST_F(VehicleAttack, OnBerlinIsMadeWithTheMouse) {
    const std::vector<std::string> lines =
        makeVehicleAttack("Berlin", {"20", "21", "22", "23", "24", "30", "31", "32", "33", "34"}, sortiva::Army::Axis);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  22_Chief Armor.4-T34 2"), lines.end());
}

// A tank column picked in the list is saved with the parameter file and comes back with it through the
// menus and Qt's file dialogs, in the dialog and in the columns the mission is made of.
TEST_F(VehicleAttack, APickedColumnComesBackWithItsParameterFile) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    std::filesystem::create_directories(sortiva::mainSV().SingleMisDir);
    chooseMap("Berlin");
    click(quickMis.optIndividual);
    click(quickMis.optGroundAttack);
    chooseEntry(quickMis.cboPlyrPlane1, "P_51D20NA");
    chooseEntry(quickMis.cboAIPlane1, "BF_109G6");
    clickOnMap(Qt::LeftButton, {QPoint(300, 300), QPoint(380, 250)});
    clickOnMap(Qt::RightButton, {QPoint(340, 450), QPoint(380, 380)});
    pickTankColumn(quickMis);

    const std::filesystem::path file = simulator.path() / "columns.svt";
    withFileDialog(file, [&] { clickMenu(quickMis, {&quickMis.mnuFile, &quickMis.mnuSave}); });
    ASSERT_TRUE(std::filesystem::exists(file));
    // Another map's default columns, then the file again.
    chooseMap("Burma");
    const sortiva::fmAddOptions& options = app().form<sortiva::fmAddOptions>();
    ASSERT_NE(options.lblCar3.caption(), "4-T34");
    withFileDialog(file, [&] { clickMenu(quickMis, {&quickMis.mnuFile, &quickMis.mnuOpen}); });
    EXPECT_EQ(options.lblCar3.caption(), "4-T34");
    EXPECT_EQ(sortiva::targetColumnsSV().AxisColumns[2], "4-T34");

    click(quickMis.imgCreate);
    const std::vector<std::string> lines = MissionLines(missionFile());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  22_Chief Armor.4-T34 2"), lines.end());
}

// The eight columns on their fixed roads; Burma has no trains.
TEST_F(VehicleAttack, OnBurmaIsMadeWithTheMouse) {
    makeVehicleAttack("Burma", {"20", "21", "22", "23", "30", "31", "32", "33"}, std::nullopt);
}

// Manchuria: the axis roads, then the allied roads from right after the last axis line, through the last
// line of the allied table.
TEST_F(VehicleAttack, OnManchuriaIsMadeWithTheMouse) {
    const std::vector<std::string> lines =
        makeVehicleAttack("Manchuria", {"20", "21", "22", "23", "30", "31", "32", "33"}, std::nullopt,
                          {QPoint(100, 150), QPoint(160, 100)}, {QPoint(420, 480), QPoint(450, 420)});
    const auto allied = std::find(lines.begin(), lines.end(), "[30_Chief_Road]");
    ASSERT_NE(allied, lines.end());
    ASSERT_LT(allied - lines.begin(), std::ptrdiff_t(lines.size()) - 490);
    EXPECT_EQ(*(allied - 1), "  203107.02 153139.20 120.00");
    EXPECT_EQ(allied[490], "  123607.29 96193.23 120.00");
}

// Bessarabia: the axis roads, every section with its 120.00 line among its points, then the allied roads
// from right after the last axis line; both tables as their procedures append them.
TEST_F(VehicleAttack, OnBessarabiaIsMadeWithTheMouse) {
    const std::vector<std::string> lines =
        makeVehicleAttack("Bessarabia", {"20", "21", "22", "23", "30", "31", "32", "33"}, std::nullopt);
    ui::TextList tables("lstQuickMisFile");
    sortiva::AddChiefRoads20Bessarabia(tables);
    sortiva::AddChiefRoads30Bessarabia(tables);
    const auto axis = std::find(lines.begin(), lines.end(), "[20_Chief_Road]");
    ASSERT_LE(axis + 523, lines.end());
    EXPECT_EQ(std::vector<std::string>(axis, axis + 523), tables.items());
    EXPECT_EQ(axis[270], "[30_Chief_Road]");
    EXPECT_EQ(axis[269], "  105493.73 63706.03 120.00");
    EXPECT_EQ(axis[522], "  239082.63 170499.84 120.00");
    EXPECT_EQ(std::count(axis, axis + 270, "  110700.00 60700.00 120.00"), 4);
}

// Darwin, a map that mod content brings, has only the allied roads: the Axis always attacks there, and the
// mission holds the four allied columns with their roads and no axis column.
class DarwinVehicleAttack : public VehicleAttack {
protected:
    DarwinVehicleAttack() : VehicleAttack(sortiva::testing::ModSettings()) {}
};

TEST_F(DarwinVehicleAttack, IsMadeWithTheMouseOnTheAlliedColumnsAlone) {
    const std::vector<std::string> lines = makeVehicleAttack("Darwin", {"30", "31", "32", "33"}, std::nullopt);
    EXPECT_EQ(app().form<sortiva::fmQuickMis>().shpTeam.fillColor(), ui::colours::blue) << "the Axis attacks";
    const auto first = std::find(lines.begin(), lines.end(), "[30_Chief_Road]");
    const auto last = std::find(lines.begin(), lines.end(), "  43596.84 42687.86 120.00");
    ASSERT_NE(first, lines.end());
    ASSERT_NE(last, lines.end());
    EXPECT_EQ(last - first + 1, 523) << "the allied table of Darwin, whole";
}

// Vehicles chosen on Darwin while the Allied side attacks, as it does at start: the rows at once show the
// Allied columns in red, and a tank column picked there is the mission's Allied column 3.
TEST_F(DarwinVehicleAttack, APickedColumnIsTheAlliedColumnTheMissionWrites) {
    const std::vector<std::string> lines =
        makeVehicleAttack("Darwin", {"30", "31", "32", "33"}, sortiva::Army::Allied);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  32_Chief Armor.4-T34 1"), lines.end());
}

}  // namespace
}  // namespace desktop::testing
