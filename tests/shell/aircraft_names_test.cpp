/*
 * Checks the two-way table between the names the program shows for seven aircraft and their class
 * codes, and the viewer's mapping of ace variants and other rows to a base class. Each lookup
 * matches only whole, exact texts and returns anything else as given. The last test ties the three
 * tables together by their summed size.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shell/ace_variants.h"
#include "shell/aircraft_names.h"

namespace sortiva {
namespace {

// Each pair is checked four ways: display to code, code back to display, a class code passing
// DisplayToClassName unchanged, and AceToBaseClass also turning a display name into its class
// code.
TEST(DisplayNames, SevenPairsServeBothDirections) {
    const std::map<std::string, std::string> expected = {
        {"Hawk81A-2", "P_40SUKAISVOLOCHHAWKA2"},
        {"P_40B", "P_40SUKAISVOLOCHB"},
        {"P_40C", "P_40SUKAISVOLOCHC"},
        {"TomahawkMkIIa", "P_40SUKAISVOLOCH2A"},
        {"TomahawkMkIIb", "P_40SUKAISVOLOCH2B"},
        {"I_250 (MiG-13)", "I_250"},
        {"HE_162D", "HE_162B"},
    };
    // Comparing sizes catches a pair in DisplayNamePairs that this map lacks.
    EXPECT_EQ(DisplayNamePairs().size(), expected.size());
    for (const auto& [display, classCode] : expected) {
        EXPECT_EQ(DisplayToClassName(display), classCode);
        EXPECT_EQ(ClassToDisplayName(classCode), display);
        EXPECT_EQ(DisplayToClassName(classCode), classCode) << "a class code passes unchanged";
        EXPECT_EQ(AceToBaseClass(display), classCode) << "the viewer shows the class";
    }
}

// Changed case, a leading or trailing blank, a prefix such as P_40 of P_40B, an unlisted code and
// the empty text all come back unchanged from every lookup.
TEST(DisplayNames, OnlyWholeExactTextsTranslate) {
    for (const char* name : {"p_40b", "P_40B ", " HE_162D", "i_250", "P_40", "BF_109G6", ""}) {
        EXPECT_EQ(DisplayToClassName(name), name);
        EXPECT_EQ(ClassToDisplayName(name), name);
        EXPECT_EQ(AceToBaseClass(name), name);
    }
}

TEST(AceVariants, FourteenCodesMapToTheirBaseClasses) {
    // How many ace variants each base class has.
    const std::map<std::string, int> variantsPerBase = {
        {"BF_109G6", 5},  {"BF_109G10", 1}, {"I_16TYPE24", 1}, {"JU_87G1", 1}, {"LA_7", 1},
        {"ME_262A1A", 1}, {"MIG_3", 1},     {"P_39N", 1},      {"P_39Q10", 1}, {"YAK_9T", 1},
    };
    std::map<std::string, int> found;
    for (const AceVariant& variant : AceVariants) {
        // The counts below sum to fourteen, so a missing or extra variant changes found; no
        // variant may name itself as its base.
        EXPECT_EQ(AceToBaseClass(variant.code), variant.baseClass) << variant.code;
        EXPECT_NE(variant.code, variant.baseClass);
        ++found[std::string(variant.baseClass)];
    }
    EXPECT_EQ(found, variantsPerBase);
    // Ace codes are known only to AceToBaseClass; the display-name lookups leave them as they are.
    EXPECT_EQ(ClassToDisplayName(ace::BF_109G6HARTMANN), ace::BF_109G6HARTMANN);
    EXPECT_EQ(DisplayToClassName(ace::JU_87G2RUDEL), ace::JU_87G2RUDEL) << "only the viewer maps aces";
}

TEST(AceToBaseClass, OtherViewerRows) {
    EXPECT_EQ(AceToBaseClass("IAR_81C"), "IAR_80C");
    EXPECT_EQ(AceToBaseClass("IAR_81A"), "IAR_81A");
    EXPECT_EQ(AceToBaseClass("iar_81c"), "iar_81c");
    // Fourteen ace variants and seven display pairs leave exactly one row for OtherViewerClasses
    // out of 22.
    EXPECT_EQ(AceVariants.size() + OtherViewerClasses().size() + DisplayNamePairs().size(), 22u)
        << "the viewer's rows";
}

}  // namespace
}  // namespace sortiva
