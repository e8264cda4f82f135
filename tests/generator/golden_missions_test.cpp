// Whole quick missions written by Create Mission, compared byte for byte with the reviewed missions of
// tests/golden.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/text_file.h"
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

}  // namespace
}  // namespace sortiva
