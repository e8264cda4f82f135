// Every caption of the program's windows fits its control in both languages, measured as Qt draws it in
// the fonts the windows are designed in.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <QFontMetrics>
#include <QStyle>
#include <functional>
#include <string>
#include <vector>

#include "desktop/fonts.h"
#include "desktop/qt_platform.h"
#include "desktop/label_view.h"
#include "desktop/units.h"
#include "editor/fmCreateCoop.h"
#include "editor/fmCreateSingle.h"
#include "editor/fmFlightOptions.h"
#include "editor/fmFlyable.h"
#include "editor/flight_titles.h"
#include "generator/dialogs/fmAdvanced.h"
#include "generator/dialogs/fmFlyableList.h"
#include "generator/dialogs/fmMapList.h"
#include "generator/dialogs/fmMisDescription.h"
#include "generator/dialogs/fmWarn.h"
#include "generator/dialogs/fmMultiSettings.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/dialogs/fmSaveAs.h"
#include "naval/fmNavalProperties.h"
#include "shell/fmFBDirectory.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/startup.h"
#include "skins/fmQuickMisSkins.h"
#include "skins/fmSkins.h"
#include "support/sample_simulator.h"
#include "support/temp_folder.h"
#include "targets/fmAddOptions.h"
#include "targets/fmCarChoice.h"
#include "targets/fmShipAttackAssign.h"
#include "targets/fmShipChoice.h"
#include "targets/fmVarAirbaseOpts.h"
#include "tools/Form_Mother.h"
#include "tools/fmAddAircraft.h"
#include "tools/fmAllPlanes.h"
#include "tools/fmKestrix.h"
#include "tools/fmAIFlyables.h"
#include "tools/fmModPropertySetup.h"
#include "tools/fmTemplateList.h"
#include "ui/controls.h"

namespace sortiva {
namespace {

using testing::SampleSimulator;
using testing::TestApp;

// How much wider a caption is than the room its control gives it, in pixels; 0 or less when it fits.
// Labels that size themselves always fit and are not looked at.
struct Overflow {
    // The control's name.
    std::string control;
    std::string caption;
    // How far the caption overruns its room, in pixels; only positive values are recorded.
    int pixels;
};

// The control's width in pixels minus what the style draws before the caption: the indicator and
// its spacing for check and option boxes, the left margin for frames. Any other kind gets its
// whole width. For example, a 100-pixel check box with a 13-pixel indicator and 6 pixels of
// spacing leaves 81.
int roomForText(const ui::Control& control) {
    const int width = desktop::toPixels(control.width());
    QStyle* style = QApplication::style();
    switch (control.kind()) {
        case ui::ControlKind::CheckBox:
            return width - style->pixelMetric(QStyle::PM_IndicatorWidth) -
                   style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        case ui::ControlKind::OptionButton:
            return width - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
                   style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        case ui::ControlKind::Frame:
            return width - style->pixelMetric(QStyle::PM_LayoutLeftMargin);
        default:
            return width;
    }
}

// Only check boxes, option buttons, frames and labels that do not size themselves are measured;
// every other kind is skipped.
std::vector<Overflow> overflowsOf(const ui::Form& form) {
    std::vector<Overflow> overflows;
    for (const ui::Control* control : form.controls()) {
        const ui::ControlKind kind = control->kind();
        const bool label = kind == ui::ControlKind::Label;
        if (!label && kind != ui::ControlKind::CheckBox && kind != ui::ControlKind::OptionButton &&
            kind != ui::ControlKind::Frame)
            continue;
        if (label && static_cast<const ui::Label*>(control)->autoSize()) continue;
        const std::string caption = control->caption();
        // Controls that are never shown; the windows show their other layouts before they are measured.
        if (caption.empty() || control->width() <= 0 || !control->visible()) continue;
        const QFontMetrics metrics(desktop::toQFont(control->font()));
        const int room = roomForText(*control);
        // The width of the whole caption on one line, as displayText renders it. Labels replace it
        // below.
        int needed = metrics.boundingRect(desktop::displayText(caption)).width();
        if (label) {
            // A label breaks its caption at blanks, as it paints it: each line must fit, and the lines its
            // height.
            const QStringList lines = desktop::wrappedLines(desktop::displayText(caption), metrics, room);
            // A label needs the width of its widest wrapped line, measured with
            // Qt::TextShowMnemonic so that an ampersand marker is not counted as drawn text.
            needed = 0;
            for (const QString& line : lines)
                needed = std::max(needed, metrics.size(Qt::TextShowMnemonic, line).width());
            // n lines take (n-1) line spacings plus one line's height; for example, 3 lines at
            // spacing 13 and height 13 need 39.
            const int linesHeight = int(lines.size() - 1) * metrics.lineSpacing() + metrics.height();
            const int height = desktop::toPixels(control->height());
            // One pixel of slack. Beyond that, extra height is added to the width so that one
            // number reports either overflow: with room 100, lines of 39 and a height of 30,
            // needed becomes at least 109, an overflow of 9.
            if (linesHeight > height + 1) needed = std::max(needed, room + (linesHeight - height));
        }
        if (needed > room) overflows.push_back({control->name(), caption, needed - room});
    }
    return overflows;
}

// Self-sizing labels, measured in the design fonts, against what stands after them on their row in their
// container: a caption must end short of the next control's left edge.
std::vector<Overflow> collisionsOf(const ui::Form& form) {
    // The clearance a caption must keep from the control that follows it.
    constexpr int gap = 6;  // pixels
    std::vector<Overflow> collisions;
    for (const ui::Control* control : form.controls()) {
        // Only visible labels with captions are measured, and only those that size themselves
        // without wrapping.
        if (control->kind() != ui::ControlKind::Label || !control->visible() || control->caption().empty()) continue;
        const auto* label = static_cast<const ui::Label*>(control);
        if (!label->autoSize() || label->wordWrap()) continue;
        const QFontMetrics metrics(desktop::toQFont(label->font()));
        // The label's drawn box is its position plus the measured size of its caption, not its
        // stored width.
        const QSize size = metrics.size(Qt::TextShowMnemonic, desktop::displayText(label->caption()));
        const int left = desktop::toPixels(label->left()), top = desktop::toPixels(label->top());
        const int right = left + size.width(), bottom = top + size.height();
        for (const ui::Control* other : form.controls()) {
            if (other == control || other->container() != control->container() || !other->visible()) continue;
            const ui::ControlKind kind = other->kind();
            // Lines, shapes, timers and menus, and labels with no caption, are never counted as
            // something a caption runs into.
            if (kind == ui::ControlKind::Line || kind == ui::ControlKind::Shape || kind == ui::ControlKind::Timer ||
                kind == ui::ControlKind::Menu)
                continue;
            if (kind == ui::ControlKind::Label && other->caption().empty()) continue;
            const int otherLeft = desktop::toPixels(other->left()), otherTop = desktop::toPixels(other->top());
            const int otherBottom = otherTop + desktop::toPixels(other->height());
            // The other control must start right of the label's left edge and overlap it
            // vertically, with a strict overlap on both edges, meaning it stands after the label
            // on the same row.
            if (otherLeft <= left || otherTop >= bottom || otherBottom <= top) continue;
            // For example, a caption ending at 120 against a control starting at 123 gives 120 + 6
            // - 123, a collision of 3.
            if (right + gap > otherLeft)
                collisions.push_back({control->name() + " into " + other->name(), label->caption(), right + gap - otherLeft});
        }
    }
    return collisions;
}

// Lists each overflow on its own indented line; with none it returns an empty string.
std::string describe(const std::vector<Overflow>& overflows) {
    std::string text;
    for (const Overflow& o : overflows)
        text += "\n  " + o.control + " \"" + o.caption + "\" by " + std::to_string(o.pixels) + " px";
    return text;
}

struct WindowCase {
    const char* name;
    // Opens the window in the app and returns its form, setting any layout the window should be
    // measured in.
    std::function<ui::Form&(App&)> open;
    // What the window shows after its translation, where that is wider than its design captions.
    std::function<void(ui::Form&)> afterTranslation = {};
};

// The parameter is the language number, 0 or 1, written into Sortiva.ini.
class CaptionsFit : public ::testing::TestWithParam<int> {};

TEST_P(CaptionsFit, EveryCaptionFitsItsControl) {
    const int language = GetParam();
    const WindowCase windows[] = {
        {"fmSortiva",
         [](App& app) -> ui::Form& {
             fmSortiva& main = app.form<fmSortiva>();
             // The Save As commands, as an open single-player mission shows them.
             main.lblSaveSingle.setVisible(true);
             main.lblSaveAsCoop.setVisible(true);
             return main;
         }},
        {"fmQuickMis", [](App& app) -> ui::Form& { return app.form<fmQuickMis>(); }},
        {"fmFBDirectory",
         [](App& app) -> ui::Form& {
             fmFBDirectory& dialog = app.form<fmFBDirectory>();
             dialog.optOther.userClick();  // the layout that shows every entry
             return dialog;
         }},
        {"fmAdvanced", [](App& app) -> ui::Form& { return app.form<fmAdvanced>(); }},
        {"fmAddOptions", [](App& app) -> ui::Form& { return app.form<fmAddOptions>(); }},
        {"fmCarChoice", [](App& app) -> ui::Form& { return app.form<fmCarChoice>(); }},
        {"fmShipAttackAssign", [](App& app) -> ui::Form& { return app.form<fmShipAttackAssign>(); }},
        {"fmShipChoice", [](App& app) -> ui::Form& { return app.form<fmShipChoice>(); }},
        {"fmVarAirbaseOpts", [](App& app) -> ui::Form& { return app.form<fmVarAirbaseOpts>(); }},
        {"fmQuickMisSkins", [](App& app) -> ui::Form& { return app.form<fmQuickMisSkins>(); }},
        {"fmSkins", [](App& app) -> ui::Form& { return app.form<fmSkins>(); }},
        {"fmNavalProperties", [](App& app) -> ui::Form& { return app.form<fmNavalProperties>(); }},
        {"fmMultiSettings", [](App& app) -> ui::Form& { return app.form<fmMultiSettings>(); }},
        {"fmMapList", [](App& app) -> ui::Form& { return app.form<fmMapList>(); }},
        {"fmFlyable", [](App& app) -> ui::Form& { return app.form<fmFlyable>(); }},
        {"fmCreateSingle", [](App& app) -> ui::Form& { return app.form<fmCreateSingle>(); }},
        {"fmCreateCoop", [](App& app) -> ui::Form& { return app.form<fmCreateCoop>(); }},
        {"fmFlyableList", [](App& app) -> ui::Form& { return app.form<fmFlyableList>(); }},
        {"fmWarn", [](App& app) -> ui::Form& { return app.form<fmWarn>(); }},
        {"fmMisDescription", [](App& app) -> ui::Form& { return app.form<fmMisDescription>(); }},
        {"Form_Mother", [](App& app) -> ui::Form& { return app.form<Form_Mother>(); }},
        {"fmAddAircraft", [](App& app) -> ui::Form& { return app.form<fmAddAircraft>(); }},
        {"fmSaveAs", [](App& app) -> ui::Form& { return app.form<fmSaveAs>(); }},
        {"fmModPropertySetup", [](App& app) -> ui::Form& { return app.form<fmModPropertySetup>(); }},
        {"fmAIFlyables", [](App& app) -> ui::Form& { return app.form<fmAIFlyables>(); }},
        {"fmTemplateList", [](App& app) -> ui::Form& { return app.form<fmTemplateList>(); }},
        {"fmAllPlanes", [](App& app) -> ui::Form& { return app.form<fmAllPlanes>(); }},
        {"fmKestrix", [](App& app) -> ui::Form& { return app.form<fmKestrix>(); }},
        {"fmFlightOptions", [](App& app) -> ui::Form& { return app.form<fmFlightOptions>(); },
         [](ui::Form& form) {
             // The position label as it reads for the player's flight, with the widest slot.
             static_cast<fmFlightOptions&>(form).lblFlightPos.setCaption(FlightPositionCaption("g0103", 3, true));
         }},
    };
    // The program folder gets the simulator path and the language before Main runs, so the windows
    // are opened in a started program.
    SampleSimulator sim;
    TestApp test;
    test.programFolder().write("FBPath.txt", sim.fbPathFile());
    test.programFolder().write("Sortiva.ini", "Language|" + std::to_string(language) + "\r\n");
    Main();
    for (const WindowCase& window : windows) {
        ui::Form& form = window.open(test.app());
        // Translation comes after opening and before measuring; afterTranslation then sets
        // captions that translation does not set.
        TranslateForm(form, std::int16_t(language));
        if (window.afterTranslation) window.afterTranslation(form);
        // Both checks run for every window, so one window can fail on an overflow and a collision
        // at the same time.
        const auto overflows = overflowsOf(form);
        EXPECT_TRUE(overflows.empty()) << window.name << " in language " << language << describe(overflows);
        const auto collisions = collisionsOf(form);
        EXPECT_TRUE(collisions.empty()) << window.name << " in language " << language << describe(collisions);
    }
}

// The main window as the program lays it out on the Qt platform, whose self-sizing labels measure their
// captions in the design fonts: with a single-player mission open, every caption of the editor's panel
// stays inside the panel (4 to 346 pixels of the front picture), and the labels of the "Environment"
// group inside their frame, whose top line leaves room for the title on both sides.
TEST_P(CaptionsFit, TheMainWindowsEditorPanelHoldsItsCaptions) {
    // Runs the program on a real QtPlatform, whose self-sizing labels take their width from Qt.
    const int language = GetParam();
    SampleSimulator sim;
    testing::TempFolder programFolder;
    programFolder.write("FBPath.txt", sim.fbPathFile());
    programFolder.write("Sortiva.ini", "IL2ListRange|All\r\nIconSize|Medium\r\nLanguage|" + std::to_string(language) +
                                           "\r\nKestrixLocation|\r\nCloseKestrix|0\r\nAllowModContent|0\r\n");
    // The maps folder is linked into the program folder as Maps.
    std::filesystem::create_directory_symlink(SORTIVA_MAPS_FOLDER, programFolder.path() / "Maps");
    auto platform = std::make_unique<desktop::QtPlatform>(*static_cast<QApplication*>(QCoreApplication::instance()));
    desktop::QtPlatform& qt = *platform;
    App program(std::move(platform), programFolder.text(), "");
    qt.attach(program);
    // Main runs through the platform's dispatch, not as a direct call.
    qt.dispatch([] { Main(); });
    fmSortiva& main = program.form<fmSortiva>();
    // Makes the Save As images and labels visible, as an open single-player mission shows them.
    for (ui::Control* command : std::initializer_list<ui::Control*>{&main.imgSaveSingle, &main.lblSaveSingle,
                                                                     &main.imgSaveAsCoop, &main.lblSaveAsCoop})
        command->setVisible(true);

    // The panel's right edge in the controls' own units, 15 to a pixel, so 346 pixels is 5190; the
    // check below keeps 30 units, or 2 pixels, short of it.
    constexpr int panelRight = 346 * 15;
    for (const ui::Control* control : main.controls()) {
        const bool caption = control->kind() == ui::ControlKind::Label && !control->caption().empty();
        if (!(caption || control->kind() == ui::ControlKind::Image) || !control->visible()) continue;
        // Controls right of the panel, or above its top at 52 pixels, are not part of the editor
        // panel.
        if (control->left() >= panelRight || control->top() < 52 * 15) continue;
        EXPECT_LE(control->left() + control->width(), panelRight - 30)
            << control->name() << " \"" << control->caption() << "\" in language " << language;
    }
    // Every label of the Environment group must end before Line14 starts.
    for (const ui::Label* label : {&main.lnlEnvironment, &main.lblHour, &main.lblMins, &main.lblWeather,
                                   &main.lblCloudHeight})
        EXPECT_LT(label->left() + label->width(), main.Line14.x1()) << label->caption();
    // Line15, Line16 and Line13 are placed around the title so that it has room on both sides: the
    // top-left line must reach the title's left, and the top-right line must start after the
    // title's right.
    EXPECT_LE(main.Line15.x1(), main.Line16.x2()) << "the top line left of the title";
    EXPECT_LT(main.Line16.x2(), main.lnlEnvironment.left());
    EXPECT_GT(main.Line13.x1(), main.lnlEnvironment.left() + main.lnlEnvironment.width());
    EXPECT_LE(main.Line13.x1(), main.Line14.x1()) << "the top line right of the title, not beyond the frame";
}

// Every test of the suite runs once for each of the two languages.
INSTANTIATE_TEST_SUITE_P(BothLanguages, CaptionsFit, ::testing::Values(0, 1));

// Tahoma must resolve by its own name, for both normal and bold, at stretch 100, that is,
// unstretched.
TEST(DesignFonts, TahomaIsAskedForByNameAndFoundWithItsMetrics) {
    for (const bool bold : {false, true}) {
        const desktop::ResolvedFamily tahoma = desktop::resolvedFamily("Tahoma", bold);
        EXPECT_EQ(tahoma.family.toStdString(), "Tahoma") << "the package fonts-wine provides it";
        EXPECT_EQ(tahoma.stretch, 100);
    }
}

// A bold DejaVu Sans must be condensed below stretch 95 until the sample is at most 2 pixels wider
// than in Tahoma and at least nine tenths of Tahoma's width.
TEST(DesignFonts, AWiderStandInIsCondensedToTheDesignWidth) {
    const QString sample = QStringLiteral("Points de Passage Communs");
    QFont tahoma = desktop::toQFont(ui::Font{"Tahoma", 8.25, true});
    const int designWidth = QFontMetrics(tahoma).horizontalAdvance(sample);
    // DejaVu Sans is much wider than Tahoma.
    const desktop::ResolvedFamily standIn = desktop::fitToDesignWidth(QStringLiteral("DejaVu Sans"), true, "Tahoma");
    EXPECT_LT(standIn.stretch, 95);
    QFont condensed(standIn.family);
    condensed.setPointSizeF(8.25);
    condensed.setBold(true);
    condensed.setStretch(standIn.stretch);
    EXPECT_LE(QFontMetrics(condensed).horizontalAdvance(sample), designWidth + 2);
    // Integer division: a design width of 150 gives a lower bound of 135.
    EXPECT_GE(QFontMetrics(condensed).horizontalAdvance(sample), designWidth * 9 / 10);
    // A stand-in of the same width, as the system's Arial-metric font is, stays as it is.
    const QFont arial = desktop::toQFont(ui::Font{"Arial", 8.25, true});
    // Stretch 0 is Qt's AnyStretch, meaning that no stretch is set on the font.
    EXPECT_EQ(arial.stretch(), 0) << "unstretched";
}

}  // namespace
}  // namespace sortiva
