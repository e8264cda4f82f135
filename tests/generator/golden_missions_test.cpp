// Whole quick missions written by Create Mission, compared byte for byte with the reviewed missions of
// tests/golden.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/text_file.h"
#include "generator/fmAdvanced.h"
#include "mission_program.h"
#include "skins/fmQuickMisSkins.h"

namespace sortiva {
namespace {

using testing::MissionProgram;

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Golden(const char* name) {
    return FileBytes(std::filesystem::path(SORTIVA_SOURCE_DIR) / "tests/golden" / name);
}

// Runs Create Mission and compares the written mission with the golden one: line by line first, so that
// a difference shows where it is, then every byte.
void ExpectCreatedMission(MissionProgram& program, const char* golden) {
    program.window().imgCreate.userClick();
    EXPECT_TRUE(program.test.platform().messages().empty());
    const std::string written = FileBytes(program.missionFile());
    const std::string expected = Golden(golden);
    ASSERT_FALSE(expected.empty()) << golden;
    EXPECT_EQ(core::splitLines(written), core::splitLines(expected));
    EXPECT_EQ(written, expected);
}

// Union Waypoints on Crimea, head to head: the player flies the composite aircraft in group 1 with a
// skin and one plane's markings off and meets the AI's altitude; one American AI group. Each side lands
// at its home base; the carried group follows the player's group.
TEST(GoldenMissions, UnionWaypointsOnCrimea) {
    MissionProgram program;
    fmQuickMis& w = program.window();
    program.chooseMap("Crimea");
    w.cboHour.setText("06");
    w.cboMins.setText("45");
    w.cboWeather.setText("Cloudy");
    w.cboCloudHeight.setText("800.0");

    w.cboPlyrPlane1.setText("FW_190A8MSTL");
    w.cboPlyrPlaneNum1.setText("2");
    w.cboPlyrSkill1.setText("Veteran");
    w.cboPlyrWeapons1.setText("default");
    w.cboPlyrFuel.setListIndex(5);
    w.cboPlyrAltitude.setText("2000");
    ui::TextList& skins = app().form<fmQuickMisSkins>().lstSkinPlyr1;
    skins.setList(4, "mySkin.bmp");
    skins.setList(1, "False");

    w.cboAIPlane1.setText("P_51D20NA");
    w.cboAIPlaneNum1.setText("3");
    w.cboAIWeapons1.setText("2xTank");
    w.cboAIAltitude.setText("3000");
    w.chkPlyrMeetAltitude.setValue(1);
    ASSERT_EQ(w.cboPlyrArmy.text(), "Germany");
    ASSERT_EQ(w.cboAIArmy.text(), "USA");
    ASSERT_EQ(w.cboAttackPos.text(), "Head To Head");

    program.layRoute(true, {"10000 20000", "15000.5 25000.25", "20001 30000.5"});
    ExpectCreatedMission(program, "union_crimea.mis");
}

// Individual Waypoints on Kiev with the advanced settings' speeds: the player's composite aircraft
// names its carried group on its first waypoint; a Russian AI group flies its own route.
TEST(GoldenMissions, IndividualWaypointsOnKiev) {
    MissionProgram program;
    fmQuickMis& w = program.window();
    program.chooseMap("Kiev");
    w.optIndividual.setValue(true);
    w.cboHour.setText("23");
    w.cboMins.setText("55");
    w.cboWeather.setText("Thunder");
    w.cboCloudHeight.setText("1500.0");
    w.chkUseAdvanced.setValue(1);
    fmAdvanced& advanced = app().form<fmAdvanced>();
    advanced.cboPlyrSpeed.setText("400");
    advanced.cboAISpeed.setText("300");

    w.cboPlyrPlane1.setText("FW_190A8MSTL");
    w.cboPlyrPlaneNum1.setText("4");
    w.cboPlyrSkill1.setText("Ace");
    w.cboPlyrWeapons1.setText("none");
    w.cboPlyrFuel.setListIndex(9);

    w.cboAIPlane1.setText("YAK_3");
    w.cboAIPlaneNum1.setText("2");
    w.cboAISkill1.setText("Rookie");
    w.cboAIFuel.setListIndex(4);
    w.cboAIAltitude.setText("2500");
    ASSERT_EQ(w.cboAIArmy.text(), "Russia");

    program.layRoute(true, {"-5000.5 12000", "-2500.25 14000.75", ".5 16001.5"});
    program.layRoute(false, {"30000 40000", "25000 35000", "20000 30000"});
    ExpectCreatedMission(program, "individual_kiev.mis");
}

}  // namespace
}  // namespace sortiva
