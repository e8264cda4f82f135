// Whole quick missions written by Create Mission, compared byte for byte with the reviewed missions of
// tests/golden.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "catalogues/loadout_lists.h"
#include "core/text_file.h"
#include "support/mission_file_check.h"
#include "support/golden_missions.h"
#include "support/mission_program.h"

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

std::vector<std::string> LoadoutsOf(std::string_view classCode) {
    ui::TextList list{"loadouts"};
    PopulateLoadoutList(list, std::string(classCode));
    return testing::Entries(list);
}

// Runs Create Mission and compares the written mission with the golden one: line by line first, so that
// a difference shows where it is, then every byte.
void ExpectCreatedMission(MissionProgram& program, const char* golden) {
    program.window().imgCreate.userClick();
    for (const auto& message : program.test.platform().messages())
        ADD_FAILURE() << golden << ": " << message.request.title << " / " << message.request.text;
    const std::string written = FileBytes(program.missionFile());
    const std::string expected = Golden(golden);
    ASSERT_FALSE(expected.empty()) << golden;
    EXPECT_EQ(core::splitLines(written), core::splitLines(expected));
    EXPECT_EQ(written, expected);
    EXPECT_EQ(testing::MissionFileFaults(core::splitLines(expected), LoadoutsOf), std::vector<std::string>{})
        << golden;
}

TEST(GoldenMissions, UnionWaypointsOnCrimea) {
    MissionProgram program;
    testing::LayOutUnionMissionOnCrimea(program);
    fmQuickMis& w = program.window();
    ASSERT_EQ(w.cboPlyrArmy.text(), "Germany");
    ASSERT_EQ(w.cboAIArmy.text(), "USA");
    ASSERT_EQ(w.cboAttackPos.text(), "Head To Head");
    ExpectCreatedMission(program, "union_crimea.mis");
}

TEST(GoldenMissions, IndividualWaypointsOnKiev) {
    MissionProgram program;
    testing::LayOutIndividualMissionOnKiev(program);
    ASSERT_EQ(program.window().cboAIArmy.text(), "Russia");
    ExpectCreatedMission(program, "individual_kiev.mis");
}

// Take-off and landing at the right bases: one base for both sides, two bases with their owners, and a
// carrier.
TEST(GoldenMissions, UnionWaypointsOnWakeIslandLandBothSidesAtItsOneBase) {
    MissionProgram program;
    testing::LayOutUnionMissionOnWakeIsland(program);
    ASSERT_EQ(program.window().cboPlyrArmy.text(), "Japan");
    ASSERT_EQ(program.window().cboAIArmy.text(), "USA");
    ExpectCreatedMission(program, "union_wake_island.mis");
}

TEST(GoldenMissions, IndividualWaypointsOnOkinawaLandEachSideAtTheBaseItHolds) {
    MissionProgram program;
    testing::LayOutIndividualMissionOnOkinawa(program);
    ASSERT_EQ(program.window().cboPlyrArmy.text(), "USA");
    ASSERT_EQ(program.window().cboAIArmy.text(), "Japan");
    ExpectCreatedMission(program, "individual_okinawa.mis");
}

TEST(GoldenMissions, UnionWaypointsOnMidwayLandThePlayerOnItsCarrier) {
    MissionProgram program;
    testing::LayOutUnionMissionFromCarrierOnMidway(program);
    ASSERT_EQ(program.window().cboPlyrArmy.text(), "Japan");
    ASSERT_EQ(program.window().cboAIArmy.text(), "USA");
    ExpectCreatedMission(program, "union_midway_carrier.mis");
}

}  // namespace
}  // namespace sortiva
