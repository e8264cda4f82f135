// The quick-mission skins window's section of the parameter file: the default section byte for byte, a
// changed window saved and read back, the lines a reader takes by name in any case and by the control's
// own kind, the group option read while it is selected, and the damaged sections: lists that are not
// whole come back at their initial items, and a skin that names anything but a bitmap refuses the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generator/parameter_file/parameter_file_program.h"
#include "generator/parameter_file/parameter_file_writer.h"
#include "skins/fmQuickMisSkins.h"

namespace sortiva {
namespace {

using testing::ParameterFileProgram;
using Lines = std::vector<std::string>;

const Lines initialList{"True", "True", "True", "True", "default", "default", "default", "default"};

// The twenty value lines of the default window, then the eight group options in group order.
const Lines defaultValues = {
    "chkApplyAllSKins|value|0", "chkApplyAllMks|value|1",   "optIndividual|value|0",   "optAllAircraft|value|1",
    "optPlyr4Active|value|0",   "optPlyr3Active|value|0",   "optPlyr2Active|value|0",  "optPlyr1Active|value|1",
    "optAI4Active|value|0",     "optAI3Active|value|0",     "optAI2Active|value|0",    "optAI1Active|value|0",
    "chkMarkings1|value|1",     "chkPln1Skin|value|0",      "chkMarkings2|value|1",    "chkPln2Skin|value|0",
    "chkPln3Skin|value|0",      "chkMarkings3|value|1",     "chkMarkings4|value|1",    "chkPln4Skin|value|0",
    "optPlyr1Active|value|1",   "optPlyr2Active|value|0",   "optPlyr3Active|value|0",  "optPlyr4Active|value|0",
    "optAI1Active|value|0",     "optAI2Active|value|0",     "optAI3Active|value|0",    "optAI4Active|value|0",
};

Lines ListLines(const std::string& list, const Lines& items) {
    Lines lines;
    for (const std::string& item : items)
        lines.push_back(list + "|listval|" + item);
    return lines;
}

Lines Items(const ui::TextList& list) {
    return list.items();
}

void Fill(ui::TextList& list, const Lines& items) {
    list.clear();
    for (const std::string& item : items)
        list.addItem(item);
}

// A default file of Crimea with its skins section replaced by `section` (its header included).
std::string FileWithSkinsSection(ParameterFileProgram& program, const Lines& section) {
    program.chooseMap("Crimea");
    program.layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
    const Lines saved = testing::FileLines(program.save("default.svt"));
    const auto begin = std::find(saved.begin(), saved.end(), "[fmQuickMisSkins]");
    const auto end = std::find(saved.begin(), saved.end(), "[MultiVarBaseVars]");
    Lines file(saved.begin(), begin);
    file.insert(file.end(), section.begin(), section.end());
    file.insert(file.end(), end, saved.end());
    return program.writeFile("skins.svt", file);
}

TEST(SkinsSection, TheDefaultSectionByteForByte) {
    ParameterFileProgram program;
    Lines expected{"[fmQuickMisSkins]"};
    for (const char* list : {"lstSkinAI4", "lstSkinAI3", "lstSkinAI2", "lstSkinAI1", "lstSkinPlyr4", "lstSkinPlyr3",
                             "lstSkinPlyr2", "lstSkinPlyr1"}) {
        const Lines lines = ListLines(list, initialList);
        expected.insert(expected.end(), lines.begin(), lines.end());
    }
    expected.insert(expected.end(), defaultValues.begin(), defaultValues.end());
    EXPECT_EQ(SectionLines(SavedSection::QuickMisSkins), expected);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), "optPlyr1Active|value|1"), 2);

    program.chooseMap("Crimea");
    program.layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
    std::string bytes;
    for (const std::string& line : expected)
        bytes += line + "\r\n";
    const std::string file = testing::FileBytes(program.save("crimea.svt"));
    EXPECT_NE(file.find("[fmAdvanced]"), std::string::npos);
    EXPECT_NE(file.find("\r\n" + bytes + "[MultiVarBaseVars]\r\n"), std::string::npos);
}

// Individual Skins, AI group 3 active, skins and markings mixed over the groups: the lists, the mode, the
// boxes and the active group come back, and the window shows AI group 3's list (its Click ran after every
// list was whole).
TEST(SkinsSection, AChangedWindowComesBack) {
    const Lines ai3{"True", "False", "True", "False", "b.bmp", "default", "a.bmp", "b.bmp"};
    const Lines plyr2{"False", "True", "True", "True", "default", "c.bmp", "default", "default"};
    Lines saved;
    {
        ParameterFileProgram program;
        fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
        Fill(skins.lstSkinAI3, ai3);
        Fill(skins.lstSkinPlyr2, plyr2);
        skins.optIndividual.setValue(true);
        skins.optAI3Active.setValue(true);
        ASSERT_FALSE(skins.optPlyr1Active.value());
        // The comparison list is saved and read back like the group lists.
        Fill(skins.lstCompare, {"b.bmp", "a.bmp", "b.bmp"});
        program.chooseMap("Crimea");
        program.layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
        saved = testing::FileLines(program.save("changed.svt"));
        EXPECT_NE(std::find(saved.begin(), saved.end(), "lstCompare|listval|b.bmp"), saved.end());
    }
    ParameterFileProgram program;
    program.chooseMap("Crimea");
    program.open(program.writeFile("again.svt", saved));
    ASSERT_EQ(program.messageTitles(), Lines{});
    fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
    EXPECT_EQ(Items(skins.lstSkinAI3), ai3);
    EXPECT_EQ(Items(skins.lstSkinPlyr2), plyr2);
    EXPECT_EQ(Items(skins.lstSkinPlyr1), initialList);
    EXPECT_EQ(Items(skins.lstCompare), (Lines{"b.bmp", "a.bmp", "b.bmp"}));
    EXPECT_TRUE(skins.optIndividual.value());
    EXPECT_FALSE(skins.optAllAircraft.value());
    for (Side side : {Side::Player, Side::AI})
        for (int group = 1; group <= 4; ++group)
            EXPECT_EQ(skins.groupOption(side, group)->value(), side == Side::AI && group == 3) << group;
    for (int plane = 1; plane <= 4; ++plane) {
        EXPECT_EQ(skins.markingsBox(plane)->value(), plane % 2) << plane;
        EXPECT_EQ(skins.useSkinBox(plane)->value(), plane == 2 ? 0 : 1) << plane;
    }
    EXPECT_EQ(ParameterFileLines(), saved);
}

// Every Group Skin List whole at its initial items, but for the one named.
Lines WholeListsBut(const std::string& except) {
    Lines lines{"[fmQuickMisSkins]"};
    for (const char* list : {"lstSkinAI4", "lstSkinAI3", "lstSkinAI2", "lstSkinAI1", "lstSkinPlyr4", "lstSkinPlyr3",
                             "lstSkinPlyr2", "lstSkinPlyr1"}) {
        if (list == except) continue;
        const Lines items = ListLines(list, initialList);
        lines.insert(lines.end(), items.begin(), items.end());
    }
    return lines;
}

// Names in any case, and the kind field ignored: the control's own kind decides. Lines that name nothing
// of the window change nothing.
TEST(SkinsSection, LinesAreTakenByTheControlsNameInAnyCaseAndItsOwnKind) {
    ParameterFileProgram program;
    Lines section = WholeListsBut("lstSkinPlyr1");
    const Lines plyr1{"True", "False", "True", "True", "default", "x.bmp", "default", "default"};
    for (std::size_t i = 0; i < plyr1.size(); ++i)
        section.push_back((i % 2 ? "LSTSKINPLYR1|listval|" : "lstSkinPlyr1|value|") + plyr1[i]);
    section.insert(section.end(), {"OPTPLYR2ACTIVE|value|1", "CHKMARKINGS3|listval|0", "noSuchControl|value|1",
                                   "no bar at all", ""});
    program.open(FileWithSkinsSection(program, section));
    ASSERT_EQ(program.messageTitles(), Lines{});
    fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
    EXPECT_EQ(Items(skins.lstSkinPlyr1), plyr1);
    EXPECT_TRUE(skins.optPlyr2Active.value());
    EXPECT_FALSE(skins.optPlyr1Active.value());
    EXPECT_EQ(skins.chkMarkings3.value(), 0);
    EXPECT_EQ(skins.chkMarkings2.value(), 1) << "group 2's list shown";
}

// The group option selected at the moment its "0" line is read runs its Click first: the boxes show the
// group's list, though the box's own line cleared it before.
TEST(SkinsSection, AZeroForTheSelectedGroupRunsItsClickFirst) {
    ParameterFileProgram program;
    Lines section = WholeListsBut("lstSkinPlyr1");
    const Lines plyr1 = ListLines("lstSkinPlyr1", {"True", "True", "True", "True", "default", "x.bmp", "default",
                                                   "default"});
    section.insert(section.end(), plyr1.begin(), plyr1.end());
    section.insert(section.end(), {"chkPln2Skin|value|0", "optPlyr1Active|value|0"});
    program.open(FileWithSkinsSection(program, section));
    ASSERT_EQ(program.messageTitles(), Lines{});
    fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
    EXPECT_FALSE(skins.optPlyr1Active.value());
    EXPECT_EQ(skins.chkPln2Skin.value(), 1);
}

// Lists that the file does not give whole (none at all, or cut short) come back at their initial items.
TEST(SkinsSection, ListsThatAreNotWholeComeBackAtTheirInitialItems) {
    ParameterFileProgram program;
    Lines section{"[fmQuickMisSkins]"};
    const Lines shortList = ListLines("lstSkinAI2", {"False", "True", "True"});
    const Lines longList = ListLines("lstSkinAI1", {"True", "True", "True", "True", "a.bmp", "a.bmp", "a.bmp",
                                                    "a.bmp", "a.bmp"});
    section.insert(section.end(), shortList.begin(), shortList.end());
    section.insert(section.end(), longList.begin(), longList.end());
    const std::string path = FileWithSkinsSection(program, section);
    fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
    Fill(skins.lstSkinPlyr3, {"False", "False", "False", "False", "z.bmp", "z.bmp", "z.bmp", "z.bmp"});
    program.open(path);
    ASSERT_EQ(program.messageTitles(), Lines{});
    for (Side side : {Side::Player, Side::AI})
        for (int group = 1; group <= 4; ++group)
            EXPECT_EQ(Items(*skins.groupSkinList(side, group)), initialList) << group;
    EXPECT_EQ(Items(skins.lstCompare), Lines{});
}

// A skin that names anything but a bitmap of the skin folder refuses the file, naming its line; nothing
// of it is applied.
TEST(SkinsSection, ASkinThatIsNoPlainBitmapNameRefusesTheFile) {
    for (const std::string skin : {"..\\evil.bmp", "../evil.bmp", "sub\\x.bmp", "C:x.bmp", "tab\there.bmp",
                                   "notes.txt", ".bmp", ".."}) {
        ParameterFileProgram program;
        Lines section{"[fmQuickMisSkins]"};
        const Lines list = ListLines("lstSkinPlyr1", {"True", "True", "True", "True", "default", skin, "default",
                                                      "default"});
        section.insert(section.end(), list.begin(), list.end());
        const std::string path = FileWithSkinsSection(program, section);
        const Lines before = ParameterFileLines();
        program.open(path);
        EXPECT_EQ(program.messageTitles(), Lines{"Unable To Read File"}) << skin;
        EXPECT_EQ(ParameterFileLines(), before) << skin;
    }
    // In any case of ".bmp", and in the markings items, where no skin stands, any text is read; so is any
    // item of the comparison list, scratch space that no skin is taken from.
    ParameterFileProgram program;
    Lines section{"[fmQuickMisSkins]"};
    const Lines list = ListLines("lstSkinPlyr1", {"True", "..", "True", "True", "default", "Camo.BMP", "default",
                                                  "default"});
    section.insert(section.end(), list.begin(), list.end());
    section.insert(section.end(), {"lstCompare|listval|", "lstCompare|listval|..\\evil.bmp"});
    program.open(FileWithSkinsSection(program, section));
    EXPECT_EQ(program.messageTitles(), Lines{});
    EXPECT_EQ(app().form<fmQuickMisSkins>().lstSkinPlyr1.list(5), "Camo.BMP");
}

}  // namespace
}  // namespace sortiva
