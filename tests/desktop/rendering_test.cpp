/*
 * Checks that the desktop platform turns form models into Qt widgets and keeps those widgets in
 * step as the models change. Tests take a form from the DesktopTest fixture's session and show it,
 * either with showForm() or with show() inside session.dispatch. They then reach the FormWindow
 * through platform.windowOf and each control's widget through widget() or platform.widgetOf, and
 * compare geometry, window flags, palettes, text or grabbed pixels. Positions in the models are in
 * twips and come out as pixels. Several tests rely on a widget being built only once its control
 * is visible, in view, or asked for, while the model keeps any changes made in the meantime.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <functional>

#include "desktop/fonts.h"
#include "desktop/image_view.h"
#include "desktop/label_view.h"
#include "desktop/shape_views.h"
#include "desktop/units.h"
#include "desktop_fixture.h"

namespace desktop::testing {
namespace {

using Rendering = DesktopTest;

// The form designs a 600 by 400 pixel inner area with a File menu. The menu bar is added above
// that area, so a 20-pixel bar would make the window 420 high while the inner area stays 600 by
// 400.
TEST_F(Rendering, WindowTakesCaptionAndInnerSizeFromTheForm) {
    TestForm& form = showForm();
    FormWindow* window = platform.windowOf(form);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Test window"));
    // The inner area is the form's size; the menu bar comes on top of it.
    ASSERT_TRUE(window->menuBar()->isVisible());
    EXPECT_EQ(window->client()->size(), QSize(600, 400));
    EXPECT_EQ(window->client()->y(), window->menuBar()->height());
    EXPECT_EQ(window->height(), 400 + window->menuBar()->height());

    form.setCaption("Renamed");
    // move takes left, top, width and height in twips, and TestForm::px turns pixel counts into
    // twips, so 500 by 300 here must come back as a 500 by 300 inner area.
    form.move(form.left(), form.top(), TestForm::px(500), TestForm::px(300));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Renamed"));
    EXPECT_EQ(window->client()->size(), QSize(500, 300));

    // Without a visible top-level entry the bar goes and the inner area keeps its size.
    form.mnuFile.setVisible(false);
    EXPECT_FALSE(window->menuBar()->isVisible());
    // The window shrinks by the bar's height, and the inner area's origin goes back to 0,0 rather
    // than the area growing into the freed space.
    EXPECT_EQ(window->client()->geometry(), QRect(0, 0, 500, 300));
}

// A caption breaks at its blanks alone, as the windows' captions always did: never after the slash of
// "Km/h", where Qt's own word wrap would.
TEST(WrappedLines, ACaptionBreaksOnlyAtItsBlanks) {
    // Every width below is measured with the same metrics that wrappedLines receives, so the cases
    // hold whatever font the system actually resolves for Tahoma.
    const QFontMetrics metrics(toQFont(ui::Font{"Tahoma", 8.25, false}));
    const auto width = [&](const char* text) { return metrics.horizontalAdvance(QString::fromUtf8(text)); };
    // Each case gives a width just short of, or exactly at, some text's measured width. "Vitesses
    // (Km/" is narrower than the whole caption, so the caption must break, and its only blank
    // sends "(Km/h)" to the second line. A word wider than the width, such as "Unbreakable" in the
    // width of "Unb", stays whole. A newline always breaks. "&Save As" fits in the width of "Save
    // As", so the ampersand is not measured.
    const struct {
        const char* text;
        int width;
        QStringList lines;
    } cases[] = {
        {"Vitesses (Km/h)", width("Vitesses (Km/"), {"Vitesses", "(Km/h)"}},
        {"Vitesses (Km/h)", width("Vitesses (Km/h)"), {"Vitesses (Km/h)"}},
        {"Enregistrer la Mission", width("Enregistrer la M"), {"Enregistrer la", "Mission"}},
        {"Unbreakable", width("Unb"), {"Unbreakable"}},
        {"One\nTwo", width("One Two"), {"One", "Two"}},
        {"&Save As", width("Save As"), {"&Save As"}},
    };
    // Streaming the text after the check makes a failing case name itself.
    for (const auto& c : cases)
        EXPECT_EQ(wrappedLines(QString::fromUtf8(c.text), metrics, c.width), c.lines) << c.text;
}

// Each caption is set after autosize is on, and the widget must match the label's position plus
// the extent measureText gives, converted by pixelRect. A longer caption followed by a shorter one
// shows the size follows in both directions, not only growing.
TEST_F(Rendering, AnAutoSizedLabelsWidgetTakesTheSizeOfEachNewCaption) {
    TestForm& form = showForm();
    form.lblTitle.setAutoSize(true);
    for (const char* caption : {"A title much longer than the first", "Short"}) {
        form.lblTitle.setCaption(caption);
        const ui::TextExtent extent = measureText(caption, form.lblTitle.font());
        EXPECT_EQ(widget(form.lblTitle)->geometry(),
                  pixelRect(form.lblTitle.left(), form.lblTitle.top(), extent.width, extent.height))
            << caption;
    }
}

// Each case names the expected parent widget as well as the rectangle, because a control inside a
// frame or picture box is placed relative to that container's widget, not to the inner area.
TEST_F(Rendering, ControlsArePlacedFromTwipsWithinTheirContainer) {
    TestForm& form = showForm();
    FormWindow* window = platform.windowOf(form);
    struct Case {
        const ui::Control& control;
        QWidget* parent;
        QRect geometry;
    };
    const Case cases[] = {
        {form.lblTitle, window->client(), QRect(10, 10, 100, 20)},
        {form.optInFrame, widget(form.fraGroup), QRect(10, 20, 150, 20)},
        // Inside a picture box with a border, children start after its 2-pixel border.
        {form.lblOnMap, widget(form.picMap), QRect(12, 12, 50, 20)},
        {form.picMap, window->client(), QRect(170, 10, 200, 150)},
    };
    for (const Case& c : cases) {
        QWidget* w = widget(c.control);
        ASSERT_NE(w, nullptr) << c.control.name();
        EXPECT_EQ(w->parentWidget(), c.parent) << c.control.name();
        EXPECT_EQ(w->geometry(), c.geometry) << c.control.name();
    }

    // With three arguments, move changes left, top and width and leaves the height at 20 pixels.
    form.lblTitle.move(TestForm::px(30), TestForm::px(40), TestForm::px(70));
    EXPECT_EQ(widget(form.lblTitle)->geometry(), QRect(30, 40, 70, 20));
    // Removing the border takes away the 2-pixel offset, so the child returns from 12,12 to its
    // design position 10,10 without being moved itself.
    form.picMap.setBorder(false);
    EXPECT_EQ(widget(form.lblOnMap)->geometry(), QRect(10, 10, 50, 20));
    // Twips that are no whole pixels round at the edges, so that neighbours stay neighbours.
    form.lblTitle.move(22, 22, 23);
    EXPECT_EQ(widget(form.lblTitle)->geometry().left(), 1);
    EXPECT_EQ(widget(form.lblTitle)->geometry().right() + 1, 3);

    // A line's widget covers its two points and the pen around them.
    auto* line = widget<LineWidget>(form.linDivider);
    ASSERT_NE(line, nullptr);
    // from() and to() are in the line widget's own coordinates; mapped into the inner area they
    // must give the designed endpoints.
    EXPECT_EQ(line->mapToParent(line->from()), QPoint(10, 280));
    EXPECT_EQ(line->mapToParent(line->to()), QPoint(300, 280));
    // The line widget must let mouse events through, so that its rectangle, which is wider than
    // the line itself, does not take clicks meant for controls beneath.
    EXPECT_TRUE(line->testAttribute(Qt::WA_TransparentForMouseEvents));

    // A dotted line leaves gaps between its dots: about half its pixels are of its colour.
    const auto pixelsOfLine = [&] {
        const QImage image = line->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint from = line->from(), to = line->to();
        int painted = 0;
        for (int x = from.x(); x <= to.x(); ++x)
            if ((image.pixel(x, from.y()) & 0xFFFFFF) == 0xFF0000) ++painted;
        return painted;
    };
    form.linDivider.setBorderColor(ui::colours::red);
    const int solid = pixelsOfLine();
    // The endpoints are 290 pixels apart, so the loop visits 291 pixels; requiring only 289 leaves
    // room at the pen's ends.
    EXPECT_GE(solid, 289);
    form.linDivider.setLineStyle(ui::DrawStyle::Dot);
    EXPECT_EQ(line->penStyle(), Qt::DotLine);
    const int dotted = pixelsOfLine();
    // A dotted line must paint more than a fifth and less than two thirds of the solid count: for
    // a solid count of 291, that is between 58 and 194 red pixels.
    EXPECT_GT(dotted, solid / 5);
    EXPECT_LT(dotted, solid * 2 / 3);
}

// Stacking is checked with childAt, which finds the topmost child under a point. The hit may be a
// child of the text box's widget rather than that widget itself, hence the isAncestorOf check.
TEST_F(Rendering, GraphicalControlsLieBeneathWindowedOnes) {
    TestForm& form = showForm();
    QWidget* client = platform.windowOf(form)->client();
    // The label comes after the text box in design order and covers it, yet lies beneath it.
    QWidget* hit = client->childAt(widget(form.txtName)->geometry().center());
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == widget(form.txtName) || widget(form.txtName)->isAncestorOf(hit));
    // Among graphical controls the later one is on top.
    form.imgLogo.move(form.lblTitle.left(), form.lblTitle.top());
    EXPECT_EQ(client->childAt(widget(form.lblTitle)->geometry().topLeft() + QPoint(5, 5)),
              widget(form.imgLogo));
}

// Controls hidden before the first show get no widget, and builtViewOf, which reports only widgets
// already built, gives null for them. That includes optInFrame, which is not hidden itself but
// lies inside the hidden frame.
TEST_F(Rendering, ControlsHiddenAtTheFirstShowingGetTheirWidgetsOnceShown) {
    TestForm& form = session.form<TestForm>();
    for (ui::Control* control : std::initializer_list<ui::Control*>{&form.fraGroup, &form.txtName, &form.lstPlanes})
        control->setVisible(false);
    showForm();
    FormWindow* window = platform.windowOf(form);
    for (const ui::Control* control : std::initializer_list<const ui::Control*>{
             &form.fraGroup, &form.optInFrame, &form.txtName, &form.lstPlanes})
        EXPECT_EQ(window->builtViewOf(*control), nullptr) << control->name();
    ASSERT_NE(window->builtViewOf(form.lblTitle), nullptr);

    // What changes while they wait is in the models, and shows once they are built.
    form.txtName.setText("Pilot");
    form.fraGroup.setCaption("Weather");
    form.optInFrame.setValue(true);
    form.lstPlanes.addItem("Yak-3");
    form.txtName.setVisible(true);
    form.fraGroup.setVisible(true);
    ASSERT_NE(window->builtViewOf(form.txtName), nullptr);
    // Showing the frame also builds optInFrame, and the value set while it was unbuilt must come
    // out checked, at its design place inside the frame.
    ASSERT_NE(window->builtViewOf(form.optInFrame), nullptr) << "a container that shows brings its controls";
    auto* edit = widget<QLineEdit>(form.txtName);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "Pilot");
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(widget<QGroupBox>(form.fraGroup)->title(), "Weather");
    auto* option = widget<QRadioButton>(form.optInFrame);
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->isChecked());
    EXPECT_TRUE(option->isVisible());
    EXPECT_EQ(option->parentWidget(), widget(form.fraGroup));
    EXPECT_EQ(option->geometry(), QRect(10, 20, 150, 20));

    // A widget that is asked for is built at once, as its model stands.
    EXPECT_EQ(window->builtViewOf(form.lstPlanes), nullptr);
    // Asking for the widget builds the list even though it is still hidden. It then holds four
    // entries, the three it already had plus Yak-3, and is not visible.
    auto* list = widget<QListWidget>(form.lstPlanes);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->count(), 4);
}

TEST_F(Rendering, PicturesStoredBeyondTheWindowGetTheirWidgetsOnceInView) {
    TestForm& form = session.form<TestForm>();
    // A picture and a caption placed right of and below the window's size, a text box beyond it too.
    form.imgLogo.move(form.width() + 300, 0);
    form.lblUnder.move(0, form.height() + 300);
    form.txtName.move(form.width() + 300, 0);
    showForm();
    FormWindow* window = platform.windowOf(form);
    EXPECT_EQ(window->builtViewOf(form.imgLogo), nullptr);
    EXPECT_EQ(window->builtViewOf(form.lblUnder), nullptr);
    // Pictures and labels out of view wait for a widget, while a text box gets one at once
    // wherever it lies.
    EXPECT_NE(window->builtViewOf(form.txtName), nullptr) << "the Tab key reaches a text box wherever it lies";

    // Moved into view, or the window grown over it, it shows.
    session.dispatch([&] { form.imgLogo.move(form.lblTitle.left(), form.lblTitle.top()); });
    ASSERT_NE(window->builtViewOf(form.imgLogo), nullptr);
    EXPECT_TRUE(widget(form.imgLogo)->isVisible());
    EXPECT_EQ(window->client()->childAt(widget(form.lblTitle)->geometry().topLeft() + QPoint(5, 5)),
              widget(form.imgLogo))
        << "built late, it takes its design-order place";
    // Growing the form by 600 twips brings into view the label that lay 300 twips below the old
    // height.
    session.dispatch([&] { form.setHeight(form.height() + 600); });
    ASSERT_NE(window->builtViewOf(form.lblUnder), nullptr);
    EXPECT_TRUE(widget(form.lblUnder)->isVisible());
}

TEST_F(Rendering, WidgetsBuiltLateTakeTheirPlaceInDesignOrder) {
    TestForm& form = session.form<TestForm>();
    for (ui::Control* control : std::initializer_list<ui::Control*>{&form.cboMap, &form.txtName, &form.lblUnder})
        control->setVisible(false);
    showForm();
    // cboMap, txtName and lblUnder are shown in reverse design order, so their widgets are built
    // in that order. Stacking and Tab order must still follow design order.
    session.dispatch([&] {
        form.lblUnder.setVisible(true);
        form.txtName.setVisible(true);
        form.cboMap.setVisible(true);
    });
    // The label after the text box covers it, yet lies beneath it, however late either came.
    QWidget* client = platform.windowOf(form)->client();
    QWidget* hit = client->childAt(widget(form.txtName)->geometry().center());
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == widget(form.txtName) || widget(form.txtName)->isAncestorOf(hit));
    // The Tab key goes round the controls in design order.
    const struct {
        ui::Control& from;
        const ui::Control& to;
    } steps[] = {{form.lstPlanes, form.cboMap}, {form.cboMap, form.chkSound}, {form.txtName, form.txtNotes}};
    for (const auto& step : steps) {
        // Focus is set through the model. Tab is then sent to whichever widget Qt reports as
        // focused, so the check also covers the model's focus reaching Qt.
        session.dispatch([&] { step.from.setFocus(); });
        ASSERT_TRUE(widget(step.from)->hasFocus()) << step.from.name();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(widget(step.to)->hasFocus()) << step.from.name() << " to " << step.to.name();
    }
}

// change acts on the models of a shown form, and check then reads the widgets through the
// fixture's platform. Both receive the same form, so each check sees exactly what its change did.
struct ValueCase {
    const char* name;
    std::function<void(TestForm&)> change;
    std::function<void(TestForm&, DesktopTest&)> check;
};

using ModelValues = DesktopTest;

TEST_F(ModelValues, ShowInTheWidgets) {
    const ValueCase cases[] = {
        {"label caption", [](TestForm& f) { f.lblTitle.setCaption("One\rTwo"); },
         [](TestForm& f, DesktopTest& t) {
             // A carriage return in the model's caption becomes a newline in the label widget.
             EXPECT_EQ(dynamic_cast<LabelWidget*>(t.platform.widgetOf(f.lblTitle))->text(), "One\nTwo");
         }},
        {"frame caption", [](TestForm& f) { f.fraGroup.setCaption("Weather"); },
         [](TestForm& f, DesktopTest& t) {
             EXPECT_EQ(dynamic_cast<QGroupBox*>(t.platform.widgetOf(f.fraGroup))->title(), "Weather");
         }},
        {"check ticked", [](TestForm& f) { f.chkSound.setValue(1); },
         [](TestForm& f, DesktopTest& t) {
             // The check box values map as 0 unchecked, 1 checked and 2 grey, which shows as Qt's
             // partially checked state.
             EXPECT_EQ(dynamic_cast<QCheckBox*>(t.platform.widgetOf(f.chkSound))->checkState(), Qt::Checked);
         }},
        {"check grey", [](TestForm& f) { f.chkSound.setValue(2); },
         [](TestForm& f, DesktopTest& t) {
             EXPECT_EQ(dynamic_cast<QCheckBox*>(t.platform.widgetOf(f.chkSound))->checkState(),
                       Qt::PartiallyChecked);
         }},
        {"check cleared",
         [](TestForm& f) {
             // Going from 1 back to 0 shows that a clearing change reaches the widget too, not
             // only a setting one.
             f.chkSound.setValue(1);
             f.chkSound.setValue(0);
         },
         [](TestForm& f, DesktopTest& t) {
             EXPECT_EQ(dynamic_cast<QCheckBox*>(t.platform.widgetOf(f.chkSound))->checkState(),
                       Qt::Unchecked);
         }},
        {"option moved",
         [](TestForm& f) {
             f.optA.setValue(true);
             // Setting optB makes optA unchecked in its widget as well, so the two behave as one
             // group.
             f.optB.setValue(true);
         },
         [](TestForm& f, DesktopTest& t) {
             EXPECT_FALSE(dynamic_cast<QRadioButton*>(t.platform.widgetOf(f.optA))->isChecked());
             EXPECT_TRUE(dynamic_cast<QRadioButton*>(t.platform.widgetOf(f.optB))->isChecked());
         }},
        {"option group cleared",
         [](TestForm& f) {
             f.optA.setValue(true);
             // Setting the chosen option false must leave its widget unchecked, so the group ends
             // with no option chosen.
             f.optA.setValue(false);
         },
         [](TestForm& f, DesktopTest& t) {
             EXPECT_FALSE(dynamic_cast<QRadioButton*>(t.platform.widgetOf(f.optA))->isChecked());
         }},
        {"list entries and selection",
         [](TestForm& f) {
             // Yak-3 goes in at index 0, index 2 is selected, then entry 1 is removed. The
             // selected entry, Fw-190, moves with its text from row 2 to row 1, so currentRow
             // becomes 1 and the count drops to 3.
             f.lstPlanes.addItem("Yak-3", 0);
             f.lstPlanes.setListIndex(2);
             f.lstPlanes.removeItem(1);
         },
         [](TestForm& f, DesktopTest& t) {
             auto* list = dynamic_cast<QListWidget*>(t.platform.widgetOf(f.lstPlanes));
             ASSERT_EQ(list->count(), 3);
             EXPECT_EQ(list->item(0)->text(), "Yak-3");
             EXPECT_EQ(list->item(1)->text(), "Fw-190");
             EXPECT_EQ(list->currentRow(), 1);
         }},
        {"list cleared",
         [](TestForm& f) {
             f.lstPlanes.setListIndex(0);
             // Clearing a list that had a selection must leave currentRow at -1, Qt's value for no
             // current row.
             f.lstPlanes.clear();
         },
         [](TestForm& f, DesktopTest& t) {
             auto* list = dynamic_cast<QListWidget*>(t.platform.widgetOf(f.lstPlanes));
             EXPECT_EQ(list->count(), 0);
             EXPECT_EQ(list->currentRow(), -1);
         }},
        {"combo selection", [](TestForm& f) { f.cboMap.setText("Moscow"); },
         [](TestForm& f, DesktopTest& t) {
             // setText on the default, non-editable style selects the matching entry: here the
             // third of three, at index 2.
             auto* combo = dynamic_cast<QComboBox*>(t.platform.widgetOf(f.cboMap));
             EXPECT_EQ(combo->count(), 3);
             EXPECT_EQ(combo->currentIndex(), 2);
             EXPECT_FALSE(combo->isEditable());
         }},
        {"editable combo text",
         [](TestForm& f) {
             // DropDownCombo makes the combo editable, so text that is not among the entries stays
             // shown as set.
             f.cboMap.setStyle(ui::ComboBox::Style::DropDownCombo);
             f.cboMap.setText("Elsewhere");
         },
         [](TestForm& f, DesktopTest& t) {
             auto* combo = dynamic_cast<QComboBox*>(t.platform.widgetOf(f.cboMap));
             EXPECT_TRUE(combo->isEditable());
             EXPECT_EQ(combo->currentText(), "Elsewhere");
         }},
        {"text", [](TestForm& f) { f.txtName.setText("Pilot"); },
         [](TestForm& f, DesktopTest& t) {
             EXPECT_EQ(dynamic_cast<QLineEdit*>(t.platform.widgetOf(f.txtName))->text(), "Pilot");
         }},
        {"multi-line text keeps CR LF in the model only", [](TestForm& f) { f.txtNotes.setText("a\r\nb"); },
         [](TestForm& f, DesktopTest& t) {
             // QPlainTextEdit separates lines with a newline, so the model's CR LF pair must reach
             // it as a single newline.
             EXPECT_EQ(dynamic_cast<QPlainTextEdit*>(t.platform.widgetOf(f.txtNotes))->toPlainText(), "a\nb");
         }},
        {"text box style",
         [](TestForm& f) {
             // Max length, Locked shown as read-only, and right alignment are checked together on
             // one text box.
             f.txtName.setMaxLength(5);
             f.txtName.setLocked(true);
             f.txtName.setAlignment(ui::Alignment::Right);
         },
         [](TestForm& f, DesktopTest& t) {
             auto* edit = dynamic_cast<QLineEdit*>(t.platform.widgetOf(f.txtName));
             EXPECT_EQ(edit->maxLength(), 5);
             EXPECT_TRUE(edit->isReadOnly());
             EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
         }},
        {"hidden and disabled",
         [](TestForm& f) {
             f.lstPlanes.setVisible(false);
             f.chkSound.setEnabled(false);
         },
         [](TestForm& f, DesktopTest& t) {
             EXPECT_FALSE(t.platform.widgetOf(f.lstPlanes)->isVisible());
             EXPECT_FALSE(t.platform.widgetOf(f.chkSound)->isEnabled());
             // txtName is checked too, so hiding one control must leave the others shown.
             EXPECT_TRUE(t.platform.widgetOf(f.txtName)->isVisible());
         }},
        {"hidden container hides its children", [](TestForm& f) { f.fraGroup.setVisible(false); },
         [](TestForm& f, DesktopTest& t) { EXPECT_FALSE(t.platform.widgetOf(f.optInFrame)->isVisible()); }},
        {"tooltip", [](TestForm& f) { f.imgLogo.setToolTipText("The logo"); },
         [](TestForm& f, DesktopTest& t) {
             EXPECT_EQ(t.platform.widgetOf(f.imgLogo)->toolTip(), "The logo");
         }},
        {"colours",
         [](TestForm& f) {
             // The back colour maps to the palette's Window role and the fore colour to
             // WindowText.
             f.lblTitle.setBackColor(ui::rgb(255, 0, 0));
             f.lblTitle.setForeColor(ui::rgb(0, 0, 255));
         },
         [](TestForm& f, DesktopTest& t) {
             const QPalette palette = t.platform.widgetOf(f.lblTitle)->palette();
             EXPECT_EQ(palette.color(QPalette::Window), QColor(255, 0, 0));
             EXPECT_EQ(palette.color(QPalette::WindowText), QColor(0, 0, 255));
         }},
        {"closed combo boxes and option buttons paint the model's colours",
         [](TestForm& f) {
             f.cboMap.setBackColor(ui::colours::black);
             f.cboMap.setForeColor(ui::colours::white);
             f.optInFrame.setBackColor(ui::colours::darkGrey);
         },
         [](TestForm& f, DesktopTest& t) {
             // The centre of a grabbed image is sampled so that what is actually painted is
             // checked, not only what the palette holds. A lightness below 100, on Qt's 0 to 255
             // scale, means the dark back colours reached the pixels.
             for (ui::Control* control : std::initializer_list<ui::Control*>{&f.cboMap, &f.optInFrame}) {
                 QWidget* widget = t.platform.widgetOf(*control);
                 const QImage image = widget->grab().toImage();
                 const QColor inside = image.pixelColor(image.width() / 2, image.height() / 2);
                 EXPECT_LT(inside.lightness(), 100) << control->name();
             }
         }},
        {"system colours come from the palette",
         [](TestForm& f) { f.txtName.setBackColor(ui::colours::buttonFace); },
         [](TestForm& f, DesktopTest& t) {
             // buttonFace is a system colour with no fixed RGB; it must resolve to the application
             // palette's Button role.
             EXPECT_EQ(t.platform.widgetOf(f.txtName)->palette().color(QPalette::Base),
                       QApplication::palette().color(QPalette::Button));
         }},
        {"font",
         [](TestForm& f) {
             ui::Font font;
             font.name = "DejaVu Sans";
             font.size = 12;
             font.bold = true;
             font.italic = true;
             f.chkSound.setFont(font);
         },
         [](TestForm& f, DesktopTest& t) {
             const QFont font = t.platform.widgetOf(f.chkSound)->font();
             EXPECT_EQ(font.pointSizeF(), 12);
             EXPECT_TRUE(font.bold());
             EXPECT_TRUE(font.italic());
             // Underline is never set in the model, so it must stay off in the widget.
             EXPECT_FALSE(font.underline());
         }},
        {"shape",
         [](TestForm& f) {
             f.shpBox.setShape(ui::Shape::Kind::Circle);
             f.shpBox.setFilled(true);
             f.shpBox.setFillColor(ui::rgb(0, 128, 0));
         },
         [](TestForm& f, DesktopTest& t) {
             auto* shape = dynamic_cast<ShapeWidget*>(t.platform.widgetOf(f.shpBox));
             EXPECT_EQ(shape->shape(), ui::Shape::Kind::Circle);
             EXPECT_TRUE(shape->filled());
             EXPECT_EQ(shape->fillColour(), QColor(0, 128, 0));
         }},
        {"shape with a crossed fill",
         [](TestForm& f) {
             f.shpBox.setShape(ui::Shape::Kind::Square);
             f.shpBox.setFillStyle(ui::Shape::FillStyle::DiagonalCross);
             f.shpBox.setFillColor(ui::colours::red);
         },
         [](TestForm& f, DesktopTest& t) {
             auto* shape = dynamic_cast<ShapeWidget*>(t.platform.widgetOf(f.shpBox));
             EXPECT_EQ(shape->fillStyle(), ui::Shape::FillStyle::DiagonalCross);
             EXPECT_TRUE(shape->filled());
             // The cross-hatching leaves the container showing between its lines.
             const QImage image = shape->grab().toImage();
             int hatched = 0;
             for (int x = 4; x < image.width() - 4; ++x)
                 hatched += image.pixelColor(x, image.height() / 2) == QColor(255, 0, 0);
             EXPECT_GT(hatched, 0);
             EXPECT_LT(hatched, image.width() - 8);
         }},
    };
    // Each case shows the form, changes it, checks it and unloads it through dispatch before the
    // next case shows the form again. SCOPED_TRACE names the case in any failure.
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestForm& form = showForm();
        c.change(form);
        c.check(form, *this);
        session.dispatch([&] { form.unload(); });
    }
}

TEST_F(Rendering, MenuBarHoldsTheVisibleTopLevelEntries) {
    TestForm& form = showForm();
    QMenuBar* bar = platform.windowOf(form)->menuBar();
    QStringList shown;
    // Only visible top-level actions are counted, because the bar can also hold hidden ones.
    for (QAction* action : bar->actions())
        if (action->isVisible()) shown << action->text();
    EXPECT_EQ(shown, QStringList{"&File"});

    QMenu* file = bar->actions().front()->menu();
    ASSERT_NE(file, nullptr);
    // The File menu must hold Open, a separator and the tick entry, in that order.
    ASSERT_EQ(file->actions().size(), 3);
    EXPECT_EQ(file->actions()[0]->text(), "&Open");
    EXPECT_TRUE(file->actions()[1]->isSeparator());

    QAction* tick = file->actions()[2];
    EXPECT_FALSE(tick->isChecked());
    // Checking the menu model must make the action checkable as well as checked.
    form.mnuTick.setChecked(true);
    EXPECT_TRUE(tick->isCheckable());
    EXPECT_TRUE(tick->isChecked());
    form.mnuOpen.setEnabled(false);
    EXPECT_FALSE(file->actions()[0]->isEnabled());
    form.mnuOpen.setCaption("&Load");
    EXPECT_EQ(file->actions()[0]->text(), "&Load");
}

TEST_F(Rendering, BorderStyleAndControlBoxShapeTheWindow) {
    TestForm& form = session.form<TestForm>();
    // FixedSingle keeps the window frame but fixes the size, so minimum equals maximum; removing
    // the control box takes away the close button.
    form.setBorderStyle(ui::BorderStyle::FixedSingle);
    form.setControlBox(false);
    session.dispatch([&] { form.show(); });
    FormWindow* window = platform.windowOf(form);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());

    form.setBorderStyle(ui::BorderStyle::None);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "a window without border keeps its size too";
    // Changing the flags of a shown Qt window hides it, so the window must be shown again after
    // the border style changes.
    EXPECT_TRUE(window->isVisible());

    // Sizable with a control box brings back the close button and lets the size vary.
    form.setBorderStyle(ui::BorderStyle::Sizable);
    form.setControlBox(true);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_NE(window->minimumSize(), window->maximumSize());

    form.setWindowState(ui::WindowState::Minimized);
    EXPECT_TRUE(window->windowState() & Qt::WindowMinimized);
}

class CentredForm : public ui::Form {
public:
    explicit CentredForm(ui::Session& session) : Form(session, "CentredForm") {
        // Sizes the form to 300 by 200 pixels, expressed in twips, and asks for screen centring at
        // its first show.
        move(0, 0, 300 * ui::twipsPerPixel, 200 * ui::twipsPerPixel);
        setStartPosition(ui::StartPosition::CenterScreen);
    }
};

TEST_F(Rendering, FormCentredOnTheScreenAtItsFirstShowing) {
    auto& form = session.form<CentredForm>();
    session.dispatch([&] { form.show(); });
    FormWindow* window = platform.windowOf(form);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The centres may differ by up to 2 pixels in Manhattan distance, allowing for halving odd
    // sizes.
    EXPECT_LE((window->geometry().center() - screenCentre).manhattanLength(), 2);
    // The form knows where it went.
    EXPECT_EQ(form.left(), window->x() * ui::twipsPerPixel);
    EXPECT_EQ(form.top(), window->y() * ui::twipsPerPixel);
}

// A fixed dialog without caption or control box: the window system would give it no border without a
// title bar, so the window draws its raised frame itself around the inner area.
class UntitledDialog : public ui::Form {
public:
    // WindowsDefault leaves placement to the window system, and the dark grey back colour lets the
    // test tell border pixels from inner ones.
    explicit UntitledDialog(ui::Session& session) : Form(session, "UntitledDialog") {
        move(0, 0, 300 * ui::twipsPerPixel, 200 * ui::twipsPerPixel);
        setBorderStyle(ui::BorderStyle::FixedDialog);
        setControlBox(false);
        setStartPosition(ui::StartPosition::WindowsDefault);
        setBackColor(ui::colours::darkGrey);
    }
};

TEST_F(Rendering, AFixedDialogWithoutTitleBarDrawsItsBorderAroundTheInnerArea) {
    auto& form = session.form<UntitledDialog>();
    session.dispatch([&] { form.show(); });
    FormWindow* window = platform.windowOf(form);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint) << "no title bar from the window system";
    // The inner area sits 3 pixels in from each side, so the window is 300 + 2 × 3 = 306 wide and
    // 206 high.
    EXPECT_EQ(window->client()->geometry(), QRect(3, 3, 300, 200));
    EXPECT_EQ(window->size(), QSize(306, 206));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const QImage shown = window->grab().toImage();
    // The four sample points lie in the border band, one on each side, and none may show the inner
    // area's grey 0x40.
    for (const QPoint at : {QPoint(1, 100), QPoint(150, 1), QPoint(304, 100), QPoint(150, 204)})
        EXPECT_NE(shown.pixelColor(at), QColor(0x40, 0x40, 0x40)) << "the border at " << at.x() << "," << at.y();
    EXPECT_EQ(shown.pixelColor(150, 100), QColor(0x40, 0x40, 0x40)) << "the inner area";

    // With a caption the window system draws the frame and its title bar.
    form.setCaption("Titled");
    EXPECT_FALSE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowTitleHint);
    EXPECT_EQ(window->client()->geometry(), QRect(0, 0, 300, 200));
    form.setCaption("");
    EXPECT_EQ(window->client()->geometry(), QRect(3, 3, 300, 200));
}

// A window that asks for no place of its own is placed by the window system: the program sets none, and
// a change of the form's size leaves the window where it is.
TEST_F(Rendering, AWindowAtTheWindowSystemsPlaceIsNotMovedByTheProgram) {
    auto& form = session.form<UntitledDialog>();
    // A position set before the first show is not passed to the window system for a form that
    // starts at the window system's place.
    form.move(TestForm::px(40), TestForm::px(30));
    session.dispatch([&] { form.show(); });
    FormWindow* window = platform.windowOf(form);
    EXPECT_FALSE(window->testAttribute(Qt::WA_Moved)) << "no position asked of the window system";
    const QPoint placed = window->pos();
    // Changing the width must keep the position and must not set WA_Moved, which Qt sets once a
    // position is asked for.
    form.setWidth(TestForm::px(320));
    EXPECT_EQ(window->pos(), placed);
    EXPECT_FALSE(window->testAttribute(Qt::WA_Moved));
    // Moved from code, it goes where the code says.
    form.move(TestForm::px(70), TestForm::px(50));
    EXPECT_EQ(window->pos(), QPoint(70, 50));
}

}  // namespace
}  // namespace desktop::testing
