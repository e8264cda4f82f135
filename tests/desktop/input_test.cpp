#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "desktop_fixture.h"
#include "ui/keys.h"

namespace desktop::testing {
namespace {

using Input = DesktopTest;

// The mouse and click entries of a log, without the focus events between them.
Log mouseAndClicks(const Log& log) {
    Log kept;
    for (const std::string& entry : log)
        if (entry.find("Focus") == std::string::npos) kept.push_back(entry);
    return kept;
}

TEST_F(Input, ClickOnAGraphicalControlRunsMouseDownMouseUpClick) {
    for (const char* name : {"lblTitle", "imgLogo"}) {
        SCOPED_TRACE(name);
        TestForm& form = showForm();
        QWidget* target = widget(*form.findControl(name));
        QTest::mouseClick(target, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
        const std::string n = name;
        EXPECT_EQ(form.log, (Log{n + ".MouseDown", n + ".MouseUp", n + ".Click"}));
        EXPECT_EQ(form.lastButton, ui::LeftButton);
        EXPECT_EQ(form.lastShift, ui::ShiftKey);
        EXPECT_DOUBLE_EQ(form.lastX, 5 * 15);
        EXPECT_DOUBLE_EQ(form.lastY, 6 * 15);
        session.dispatch([&] { form.unload(); });
    }
}

TEST_F(Input, MouseOrderForOtherButtonsDoubleClicksAndReleasesElsewhere) {
    TestForm& form = showForm();
    QWidget* label = widget(form.lblTitle);

    QTest::mouseClick(label, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(form.log, (Log{"lblTitle.MouseDown", "lblTitle.MouseUp"}));
    EXPECT_EQ(form.lastButton, ui::RightButton);

    form.log.clear();
    QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(form.log, (Log{"lblTitle.MouseDown", "lblTitle.MouseUp", "lblTitle.Click", "lblTitle.DblClick",
                             "lblTitle.MouseUp"}));

    // The release reaches the control that got the press, but off it no click comes.
    form.log.clear();
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(form.log, (Log{"lblTitle.MouseDown", "lblTitle.MouseUp"}));

    form.log.clear();
    form.lblTitle.setEnabled(false);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(form.log.empty());
}

TEST_F(Input, ClickOnTheBackgroundReachesTheForm) {
    TestForm& form = showForm();
    QTest::mouseClick(platform.windowOf(form)->client(), Qt::LeftButton, {}, QPoint(300, 350));
    EXPECT_EQ(form.log, (Log{"form.MouseDown", "form.MouseUp", "form.Click"}));
    EXPECT_DOUBLE_EQ(form.lastX, 300 * 15);
    EXPECT_DOUBLE_EQ(form.lastY, 350 * 15);
}

// A press over a shape is the window's; the window that took a press keeps the moves and the release
// while the button is held, also outside it.
TEST_F(Input, ShapesPassTheMouseToTheWindowWhichKeepsItWhilePressed) {
    TestForm& form = showForm();
    Log moves;
    form.MouseMove = [&](int buttons, int, double x, double y) {
        moves.push_back(std::to_string(buttons) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    };
    QWidget* client = platform.windowOf(form)->client();
    QTest::mousePress(widget(form.shpBox), Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_EQ(form.log, (Log{"form.MouseDown"}));
    EXPECT_DOUBLE_EQ(form.lastX, (390 + 10) * 15);
    EXPECT_DOUBLE_EQ(form.lastY, (150 + 20) * 15);

    // Beyond the window's right and bottom edges (it is 600 x 400 pixels).
    moves.clear();
    QTest::mouseMove(client, QPoint(650, 430));
    EXPECT_EQ(moves, (Log{"1 9750,6450"}));
    QTest::mouseRelease(client, Qt::LeftButton, {}, QPoint(660, 440));
    EXPECT_EQ(form.log, (Log{"form.MouseDown", "form.MouseUp"})) << "released away from the window: no click";
    EXPECT_DOUBLE_EQ(form.lastX, 660 * 15);
}

TEST_F(Input, PictureBoxPositionsAreInItsScaleUnits) {
    TestForm& form = showForm();
    QWidget* box = widget(form.picMap);
    // The inner area is 196 x 146 pixels inside the 2-pixel border.
    form.picMap.setScale(0, 0, 196, 1460);
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(2 + 98, 2 + 73));
    EXPECT_NEAR(form.lastX, 98, 0.5);
    EXPECT_NEAR(form.lastY, 730, 5);
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(2 + 98, 2 + 73));
    EXPECT_EQ(mouseAndClicks(form.log), (Log{"picMap.MouseDown", "picMap.MouseUp", "picMap.Click"}));
}

// The pointer leaving a control runs its MouseLeave: onto another control, also while the control is
// disabled. Moving onto a control that lies on it (the label on the picture) is no leave of it.
TEST_F(Input, LeavingAControlRunsItsMouseLeave) {
    TestForm& form = showForm();
    Log leaves;
    for (ui::Control* control : std::initializer_list<ui::Control*>{&form.picMap, &form.lblOnMap})
        control->MouseLeave = [&leaves, control] { leaves.push_back(control->name()); };
    QWidget* map = widget(form.picMap);
    QTest::mouseMove(map, QPoint(150, 100));
    QTest::mouseMove(widget(form.lblOnMap), QPoint(5, 5));
    EXPECT_TRUE(leaves.empty()) << "the label lies on the picture";
    QTest::mouseMove(map, QPoint(150, 100));
    EXPECT_EQ(leaves, (Log{"lblOnMap"}));
    QTest::mouseMove(widget(form.lblTitle), QPoint(5, 5));
    EXPECT_EQ(leaves, (Log{"lblOnMap", "picMap"}));

    leaves.clear();
    QTest::mouseMove(map, QPoint(150, 100));
    form.picMap.setEnabled(false);
    QTest::mouseMove(widget(form.lblTitle), QPoint(5, 5));
    EXPECT_EQ(leaves, (Log{"picMap"})) << "disabled";
}

// A frame takes a click outside its children as its own; a click on a child is the child's alone.
TEST_F(Input, ClickOnAFrameOutsideItsChildrenRunsTheFramesClick) {
    TestForm& form = showForm();
    QTest::mouseClick(widget(form.fraGroup), Qt::LeftButton, {}, QPoint(170, 80));
    EXPECT_EQ(mouseAndClicks(form.log), (Log{"fraGroup.MouseDown", "fraGroup.MouseUp", "fraGroup.Click"}));
    form.log.clear();
    QTest::mouseClick(widget(form.optInFrame), Qt::LeftButton, {}, QPoint(5, 5));
    const Log log = mouseAndClicks(form.log);
    EXPECT_EQ(std::count(log.begin(), log.end(), "fraGroup.Click"), 0);
    EXPECT_NE(std::find(log.begin(), log.end(), "optInFrame.Click"), log.end());
}

TEST_F(Input, CheckBoxChangesThroughTheModelAndClicksBeforeMouseUp) {
    TestForm& form = showForm();
    auto* box = widget<QCheckBox>(form.chkSound);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(form.chkSound.value(), 1);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    EXPECT_EQ(mouseAndClicks(form.log), (Log{"chkSound.MouseDown", "chkSound.Click", "chkSound.MouseUp"}));

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(form.chkSound.value(), 0);
    EXPECT_EQ(box->checkState(), Qt::Unchecked);

    // A click the model ignores leaves the box as it was.
    form.chkSound.setEnabled(false);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(form.chkSound.value(), 0);
    EXPECT_EQ(box->checkState(), Qt::Unchecked);

    // The space bar clicks it too, through the model.
    form.chkSound.setEnabled(true);
    session.dispatch([&] { form.chkSound.setFocus(); });
    form.log.clear();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(form.chkSound.value(), 1);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    EXPECT_NE(std::find(form.log.begin(), form.log.end(), "chkSound.Click"), form.log.end());
}

TEST_F(Input, OptionButtonsFollowTheModelsGroup) {
    TestForm& form = showForm();
    form.optA.setValue(true);
    form.log.clear();
    QTest::mouseClick(widget(form.optB), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(form.optB.value());
    EXPECT_FALSE(form.optA.value());
    EXPECT_FALSE(widget<QAbstractButton>(form.optA)->isChecked());
    EXPECT_TRUE(widget<QAbstractButton>(form.optB)->isChecked());
    EXPECT_EQ(mouseAndClicks(form.log), (Log{"optB.MouseDown", "optB.Click", "optB.MouseUp"}));
    // The option in the frame is another group.
    QTest::mouseClick(widget(form.optInFrame), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(form.optInFrame.value());
    EXPECT_TRUE(widget<QAbstractButton>(form.optB)->isChecked());
    // Clicking the selected option again keeps it selected and runs Click again.
    form.log.clear();
    QTest::mouseClick(widget(form.optB), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(widget<QAbstractButton>(form.optB)->isChecked());
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "optB.Click"), 1);
}

// Chooses an entry in a combo box's open list with the keyboard, as a user does.
void chooseInPopup(QComboBox* combo, int row) {
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    list->setCurrentIndex(list->model()->index(row, 0));
    QTest::keyClick(list, Qt::Key_Return);
}

TEST_F(Input, ChoosingAComboEntryRunsClickAlsoForTheSelectedOne) {
    TestForm& form = showForm();
    auto* combo = widget<QComboBox>(form.cboMap);
    int dropDowns = 0;
    form.cboMap.DropDown = [&] { ++dropDowns; };
    chooseInPopup(combo, 1);
    EXPECT_EQ(form.cboMap.listIndex(), 1);
    EXPECT_EQ(form.cboMap.text(), "Kursk");
    chooseInPopup(combo, 1);
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "cboMap.Click"), 2);
    EXPECT_EQ(dropDowns, 2);

    // The keyboard on the closed box chooses too.
    session.dispatch([&] { form.cboMap.setFocus(); });
    form.log.clear();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(form.cboMap.listIndex(), 2);
    EXPECT_NE(std::find(form.log.begin(), form.log.end(), "cboMap.Click"), form.log.end());
}

TEST_F(Input, AComboListOpensInTheBoxsFont) {
    TestForm& form = showForm();
    session.dispatch([&] { form.cboMap.setFont(ui::Font{"Arial", 14, true}); });
    auto* combo = widget<QComboBox>(form.cboMap);
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    EXPECT_EQ(list->font().pointSizeF(), 14);
    EXPECT_TRUE(list->font().bold());
    combo->hidePopup();
    // Once the list has opened, a new font reaches it at once.
    session.dispatch([&] { form.cboMap.setFont(ui::Font{"Tahoma", 9, false}); });
    EXPECT_EQ(list->font().pointSizeF(), 9);
    EXPECT_FALSE(list->font().bold());
}

TEST_F(Input, EditingAnEditableComboReachesTheModel) {
    session.form<TestForm>().cboMap.setStyle(ui::ComboBox::Style::DropDownCombo);
    TestForm& form = showForm();
    int changes = 0;
    form.cboMap.Change = [&] { ++changes; };
    session.dispatch([&] { form.cboMap.setFocus(); });
    QTest::keyClicks(QApplication::focusWidget(), "Ku");
    EXPECT_EQ(form.cboMap.text(), "Ku");
    EXPECT_EQ(changes, 2);
}

TEST_F(Input, ClickingAListEntryRunsClickAlsoForTheSelectedOne) {
    TestForm& form = showForm();
    auto* list = widget<QListWidget>(form.lstPlanes);
    const QPoint second = list->visualItemRect(list->item(1)).center();
    // The choice runs Click between press and release, once.
    const Log chosen{"lstPlanes.MouseDown", "lstPlanes.Click", "lstPlanes.MouseUp"};
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(form.lstPlanes.listIndex(), 1);
    EXPECT_EQ(mouseAndClicks(form.log), chosen);
    form.log.clear();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(mouseAndClicks(form.log), chosen);
    // Positions are the list's own, not its viewport's.
    EXPECT_DOUBLE_EQ(form.lastX, (list->viewport()->mapTo(list, second).x()) * 15.0);

    form.log.clear();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(form.lstPlanes.listIndex(), 2);
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "lstPlanes.Click"), 1);
}

TEST_F(Input, TypingReachesKeyEventsAndTheText) {
    TestForm& form = showForm();
    session.dispatch([&] { form.txtName.setFocus(); });
    QWidget* edit = widget(form.txtName);
    ASSERT_TRUE(edit->hasFocus());
    form.log.clear();
    QTest::keyClick(edit, 'b');
    EXPECT_EQ(form.txtName.text(), "b");
    EXPECT_EQ(form.lastKey, ui::keys::A + 1);
    EXPECT_EQ(form.log, (Log{"txtName.KeyDown", "txtName.KeyPress", "txtName.Change"}));
    // The shift key is a key down of its own, and the shift state goes with the letter.
    form.log.clear();
    QTest::keyClick(edit, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(form.log, (Log{"txtName.KeyDown", "txtName.KeyDown"}));
    EXPECT_EQ(form.lastKey, ui::keys::F1 + 1);
    EXPECT_EQ(form.lastShift, ui::ShiftKey);
}

TEST_F(Input, HandlersCancelOrChangeKeys) {
    TestForm& form = showForm();
    session.dispatch([&] { form.txtName.setFocus(); });
    QWidget* edit = widget(form.txtName);
    form.txtName.KeyPress = [](int& key) {
        if (key == 'x') key = 0;
        if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
    };
    form.txtName.KeyDown = [](int& key, int) {
        if (key == ui::keys::Delete) key = 0;
    };
    QTest::keyClicks(edit, "axb");
    EXPECT_EQ(form.txtName.text(), "AB");
    EXPECT_EQ(static_cast<QLineEdit*>(edit)->text(), "AB");
    // Delete is cancelled in KeyDown: the text keeps its first letter.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(form.txtName.text(), "AB");
    // The form sees keys first when it previews them.
    form.setKeyPreview(true);
    form.KeyPress = [](int& key) { key = 0; };
    QTest::keyClick(edit, Qt::Key_C);
    EXPECT_EQ(form.txtName.text(), "AB");
}

// A paste from the line edit's menu or a drop comes with no key: the model's UserEdit takes it, changes it
// or refuses it, and the line edit shows the text the model kept; an edit taken raises UserEdited, the box
// holding the text kept, though no key release follows.
TEST_F(Input, APasteOrADropGoesThroughTheBoxsUserEdit) {
    TestForm& form = showForm();
    form.txtName.UserEdit = [&](std::string& text) {
        if (text.find('x') != std::string::npos) text = form.txtName.text();
        if (text.size() > 4) text = "big";
    };
    form.txtName.UserEdited = [&] { form.log.push_back("txtName.UserEdited " + form.txtName.text()); };
    auto* edit = static_cast<QLineEdit*>(widget(form.txtName));
    auto paste = [&](const QString& text) {
        edit->end(false);
        QGuiApplication::clipboard()->setText(text);
        edit->paste();
    };
    // Dropped at the right end of the line edit, after its text.
    auto drop = [&](const QString& text) {
        QMimeData data;
        data.setText(text);
        const QPoint at(edit->width() - 2, edit->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(edit, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(edit, &drop);
    };
    const struct {
        const char *put, *text;
    } cases[] = {{"x", "12"}, {"34", "1234"}, {"5", "big"}};
    const std::function<void(const QString&)> ways[] = {paste, drop};
    for (const auto& putIn : ways) {
        session.dispatch([&] { form.txtName.setText("12"); });
        for (const auto& c : cases) {
            form.log.clear();
            putIn(QString::fromUtf8(c.put));
            EXPECT_EQ(form.txtName.text(), c.text) << c.put;
            EXPECT_EQ(edit->text().toStdString(), c.text) << c.put;
            const Log taken{"txtName.Change", std::string("txtName.UserEdited ") + c.text};
            EXPECT_EQ(form.log, c.put == std::string("x") ? Log{} : taken) << c.put;
        }
    }
}

TEST_F(Input, FocusMovesBetweenControlsInTheModel) {
    TestForm& form = showForm();
    session.dispatch([&] { form.txtName.setFocus(); });
    EXPECT_TRUE(widget(form.txtName)->hasFocus());
    EXPECT_TRUE(form.txtName.hasFocus());
    form.log.clear();
    QWidget* notes = widget(form.txtNotes);
    QTest::mouseClick(notes, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(form.txtNotes.hasFocus());
    const auto lost = std::find(form.log.begin(), form.log.end(), "txtName.LostFocus");
    const auto got = std::find(form.log.begin(), form.log.end(), "txtNotes.GotFocus");
    ASSERT_NE(lost, form.log.end());
    ASSERT_NE(got, form.log.end());
    EXPECT_LT(lost, got);
}

TEST_F(Input, TitleBarCloseAsksTheForm) {
    TestForm& form = showForm();
    QPointer<FormWindow> window = platform.windowOf(form);
    form.cancelClose = true;
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(session.formExists<TestForm>());

    form.cancelClose = false;
    window->close();
    EXPECT_FALSE(session.formExists<TestForm>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(Input, AHandlerMayUnloadItsOwnWindowInTheMiddleOfAClick) {
    TestForm& form = showForm();
    QPointer<FormWindow> window = platform.windowOf(form);
    // The handler unloads the form and then waits in a message box: the window goes, the event that
    // is being delivered to it ends quietly.
    form.lblTitle.MouseDown = [&](int, int, double, double) {
        form.unload();
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
        });
        platform.messageBox(ui::MessageBoxRequest{});
    };
    QTest::mouseClick(widget(form.lblTitle), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(session.formExists<TestForm>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    // The next use makes a fresh form with a fresh window.
    TestForm& again = showForm();
    EXPECT_NE(platform.windowOf(again), nullptr);
    EXPECT_TRUE(again.log.empty());
}

class OtherForm : public ui::Form {
public:
    explicit OtherForm(ui::Session& session) : Form(session, "OtherForm") {
        setStartPosition(ui::StartPosition::Manual);
        move(15 * 700, 0, 15 * 100, 15 * 100);
    }
};

TEST_F(Input, ActivatingTheWindowActivatesTheForm) {
    TestForm& form = showForm();
    EXPECT_EQ(form.activations, 1);
    auto& other = session.form<OtherForm>();
    session.dispatch([&] { other.show(); });
    ASSERT_TRUE(QTest::qWaitForWindowActive(platform.windowOf(other)));
    EXPECT_EQ(session.activeForm(), &other);
    platform.windowOf(form)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(platform.windowOf(form)));
    EXPECT_EQ(form.activations, 2);
    EXPECT_EQ(session.activeForm(), &form);
}

TEST_F(Input, MenuEntriesRunTheirClick) {
    TestForm& form = showForm();
    QMenu* file = platform.windowOf(form)->menuBar()->actions().front()->menu();
    file->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    EXPECT_EQ(form.log, (Log{"mnuFile.Click"}));
    file->setActiveAction(file->actions()[0]);
    QTest::keyClick(file, Qt::Key_Return);
    EXPECT_EQ(form.log, (Log{"mnuFile.Click", "mnuOpen.Click"}));
    // Qt toggles a checkable action by itself; the tick stays the model's.
    form.mnuTick.setChecked(true);
    file->actions()[2]->trigger();
    EXPECT_TRUE(file->actions()[2]->isChecked());
}

TEST_F(Input, PopupMenuRunsTheChosenEntryBeforeItReturns) {
    TestForm& form = showForm();
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        menu->setActiveAction(menu->actions()[1]);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    session.dispatch([&] {
        form.lblTitle.setCaption("x");
        platform.popupMenu(form, form.mnuPopup, std::pair{TestForm::px(10), TestForm::px(10)});
        form.log.push_back("returned");
    });
    EXPECT_EQ(form.log, (Log{"mnuPopB.Click", "returned"}));
}

TEST_F(Input, ReleaseDuringAHandlersMenuStillReachesTheControl) {
    TestForm& form = showForm();
    QWidget* label = widget(form.lblTitle);
    form.mnuPopA.setEnabled(false);
    form.mnuPopB.setEnabled(false);
    form.lblTitle.MouseDown = [&](int, int, double, double) {
        form.log.push_back("lblTitle.MouseDown");
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            // The user lets the button go over the menu, then closes it.
            QTest::mouseRelease(menu, Qt::LeftButton, {}, QPoint(2, 2));
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        platform.popupMenu(form, form.mnuPopup, std::nullopt);
        form.log.push_back("menu closed");
    };
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(form.log, (Log{"lblTitle.MouseDown", "menu closed", "lblTitle.MouseUp"}));
}

// Input that Qt takes in while a handler waits in a pop-up it opened (queued behind the pop-up's close)
// reaches its control once that handler has returned; a modal window that the handler opens after its
// pop-up keeps it from the window beneath, as it keeps any input from there.
TEST_F(Input, InputThatComesWhileAHandlerWaitsInItsPopUpReachesTheControlAfterTheHandler) {
    TestForm& form = showForm();
    QWidget* label = widget(form.lblTitle);
    // Esc closes the pop-up, and the user's click on the title comes before the pop-up's loop returns.
    const auto closeThenClick = [label] {
        QTimer::singleShot(0, [label] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            QTest::keyClick(menu, Qt::Key_Escape);
            QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
        });
    };
    closeThenClick();
    session.dispatch([&] {
        platform.popupMenu(form, form.mnuPopup, std::nullopt);
        form.log.push_back("handler returned");
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return mouseAndClicks(form.log).size() == 4; }, 2000));
    EXPECT_EQ(mouseAndClicks(form.log),
              (Log{"handler returned", "lblTitle.MouseDown", "lblTitle.MouseUp", "lblTitle.Click"}));

    form.log.clear();
    closeThenClick();
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
    });
    answer.start(10);
    session.dispatch([&] {
        platform.popupMenu(form, form.mnuPopup, std::nullopt);
        platform.messageBox(ui::MessageBoxRequest{.title = "Sortiva", .text = "Done."});
        form.log.push_back("handler returned");
    });
    QTest::qWait(100);
    EXPECT_EQ(mouseAndClicks(form.log), Log{"handler returned"});
}

TEST_F(Input, TimersTickWhileRunning) {
    TestForm& form = showForm();
    form.tmrTick.setInterval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.log.empty(); }, 2000));
    EXPECT_EQ(form.log.front(), "tmrTick.Timer");
    form.tmrTick.setEnabled(false);
    QTest::qWait(20);
    form.log.clear();
    QTest::qWait(30);
    EXPECT_TRUE(form.log.empty());
}

}  // namespace
}  // namespace desktop::testing
