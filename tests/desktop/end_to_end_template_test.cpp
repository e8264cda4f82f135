// The template import in the real program: Tools > Mission Templates > Import... through Qt's menus, the
// template chosen in Qt's own open dialog, a Swap made with the mouse in the template dialog, which its
// Close button closes, the dialog shown again by Properties..., and the mission created with the template.
#include <QListWidget>

#include "end_to_end_fixture.h"
#include "screenshots.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "support/list_entries.h"

namespace desktop::testing {
namespace {

namespace fs = std::filesystem;

using TemplateImport = EndToEnd;

TEST_F(TemplateImport, ATemplateIsImportedThroughTheMenusAndItsDialogClosed) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    sortiva::fmTemplateList& dialog = app().form<sortiva::fmTemplateList>();
    const fs::path chosen = simulator.path() / "Missions/Single/crimea_airfield.mis";
    fs::copy_file(fs::path(SORTIVA_SOURCE_DIR) / "tests/fixtures/templates/crimea_airfield.mis", chosen);

    platform().setNativeDialogs(false);
    bool dialogSeen = false;
    whenShown([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
              [&](QWidget& window) {
                  auto& files = static_cast<QFileDialog&>(window);
                  EXPECT_EQ(files.windowTitle(), "Open IL-2 Mission (Template) File");
                  EXPECT_EQ(fs::path(files.directory().absolutePath().toStdString()), chosen.parent_path());
                  AnswerFileDialog(files, QString::fromStdString(chosen.string()));
                  whenShown([&] { return platform().windowOf(dialog); },
                            [&](QWidget& shown) {
                                dialogSeen = true;
                                EXPECT_EQ(shown.windowTitle(), "Mission Template Assignments");
                                EXPECT_FALSE(shown.windowFlags() &
                                             (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
                                auto* allied = qobject_cast<QListWidget*>(platform().widgetOf(dialog.lstAllied));
                                ASSERT_NE(allied, nullptr);
                                EXPECT_EQ(allied->count(), 2);
                                clickRow(dialog.lstAllied, "YAK_3");
                                clickRow(dialog.lstAxis, "BF_109G6");
                                // A Swap without both selections would leave its warning open.
                                if (dialog.lstAllied.text() == "YAK_3" && dialog.lstAxis.text() == "BF_109G6")
                                    click(dialog.imgSwap);
                                EXPECT_EQ(allied->item(0)->text(), QStringLiteral("BF_109G6"));
                                EXPECT_EQ(sortiva::testing::Entries(dialog.lstAxis),
                                          (std::vector<std::string>{"YAK_3", "JU_87D5"}));
                                // A picture of the dialog after the Swap, for a look by eye.
                                KeepScreenshot(shown, "template_dialog.png");
                                click(dialog.imgClose);
                            });
              });
    clickMenu(quickMis, {&quickMis.mnuTools, &quickMis.mnuTemplates, &quickMis.mnuImpTmplate});
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogSeen && !dialog.visible(); }, 20000));

    EXPECT_EQ(sortiva::CurrentMap(), "Crimea");
    EXPECT_EQ(quickMis.lblMapName.caption().rfind("Crimea", 0), 0u);
    EXPECT_EQ(dialog.lblTemplatePath.caption(), "Imported File: crimea_airfield.mis");
    EXPECT_EQ(sortiva::quickMisSV().TemplateLines[1], "[NStationary]");
    EXPECT_TRUE(platform().widgetOf(quickMis.chkUseTemplate)->isEnabled());
    click(quickMis.chkUseTemplate);
    EXPECT_EQ(quickMis.chkUseTemplate.value(), 1);

    // Properties... brings the dialog back with its lists.
    bool shownAgain = false;
    whenShown([&] { return platform().windowOf(dialog); },
              [&](QWidget&) {
                  shownAgain = true;
                  EXPECT_EQ(dialog.lstAxis.listCount(), 2);
                  click(dialog.imgClose);
              });
    clickMenu(quickMis, {&quickMis.mnuTools, &quickMis.mnuTemplates, &quickMis.mnuTemplateProps});
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownAgain && !dialog.visible(); }, 10000));

    // The mission ends with the template's objects, the swapped classes on their sides.
    fs::create_directories(sortiva::mainSV().SingleMisDir);
    platform().dispatch([&] {
        quickMis.cboPlyrPlane1.setText("P_51D20NA");
        quickMis.cboAIPlane1.setText("BF_109G6");
        layRoute(sortiva::Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
    });
    click(quickMis.imgCreate);
    ASSERT_TRUE(fs::exists(missionFile()));
    const std::vector<std::string> statics = StationaryLines(missionFile());
    const auto holds = [&](const std::string& part) {
        return std::any_of(statics.begin(), statics.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(holds("500_Static vehicles.planes.Plane$BF_109G6 1 "));
    EXPECT_TRUE(holds("503_Static vehicles.planes.Plane$YAK_3 2 "));
    EXPECT_FALSE(holds("Plane$YAK_3 1 "));
}

}  // namespace
}  // namespace desktop::testing
