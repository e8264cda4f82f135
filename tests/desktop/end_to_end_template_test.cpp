// The template import in the real program: Tools > Mission Templates > Import... through Qt's menus, the
// template chosen in Qt's own open dialog, the template dialog closed with its Close button, and the
// dialog shown again by Properties....
#include <QListWidget>

#include "end_to_end_fixture.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/maps.h"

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
                  files.selectFile(QString::fromStdString(chosen.string()));
                  QMetaObject::invokeMethod(&files, "accept", Qt::QueuedConnection);
                  whenShown([&] { return platform().windowOf(dialog); },
                            [&](QWidget& shown) {
                                dialogSeen = true;
                                EXPECT_EQ(shown.windowTitle(), "Mission Template Assignments");
                                EXPECT_FALSE(shown.windowFlags() &
                                             (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
                                auto* allied = qobject_cast<QListWidget*>(platform().widgetOf(dialog.lstAllied));
                                ASSERT_NE(allied, nullptr);
                                EXPECT_EQ(allied->count(), 2);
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
}

}  // namespace
}  // namespace desktop::testing
