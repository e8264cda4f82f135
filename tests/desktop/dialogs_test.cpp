#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "desktop/file_dialog.h"
#include "desktop/message_box.h"
#include "desktop_fixture.h"
#include "file_dialog_answer.h"

namespace desktop::testing {
namespace {

struct ButtonsCase {
    ui::MessageButtons buttons;
    int defaultButton;
    QMessageBox::StandardButtons shown;
    QMessageBox::StandardButton preselected;
};

TEST(MessageBoxes, ShowTheRequestedButtonsTextAndIcon) {
    using Q = QMessageBox;
    const ButtonsCase cases[] = {
        {ui::MessageButtons::Ok, 1, Q::Ok, Q::Ok},
        {ui::MessageButtons::OkCancel, 2, Q::Ok | Q::Cancel, Q::Cancel},
        {ui::MessageButtons::AbortRetryIgnore, 3, Q::Abort | Q::Retry | Q::Ignore, Q::Ignore},
        {ui::MessageButtons::YesNoCancel, 2, Q::Yes | Q::No | Q::Cancel, Q::No},
        {ui::MessageButtons::YesNo, 1, Q::Yes | Q::No, Q::Yes},
        {ui::MessageButtons::RetryCancel, 2, Q::Retry | Q::Cancel, Q::Cancel},
        // A default beyond the buttons falls back to the first.
        {ui::MessageButtons::YesNo, 3, Q::Yes | Q::No, Q::Yes},
    };
    for (const ButtonsCase& c : cases) {
        ui::MessageBoxRequest request;
        request.buttons = c.buttons;
        request.defaultButton = c.defaultButton;
        const auto box = makeMessageBox(request);
        EXPECT_EQ(box->standardButtons(), c.shown) << int(c.buttons);
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->standardButton(box->defaultButton()), c.preselected) << int(c.buttons);
    }

    ui::MessageBoxRequest request;
    request.title = "Sortiva";
    request.text = "First line\rSecond line\r\nThird line";
    request.icon = ui::MessageIcon::Warning;
    const auto box = makeMessageBox(request);
    EXPECT_EQ(box->windowTitle(), "Sortiva");
    EXPECT_EQ(box->text(), "First line\nSecond line\nThird line");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(iconOf(ui::MessageIcon::Critical), QMessageBox::Critical);
    EXPECT_EQ(iconOf(ui::MessageIcon::None), QMessageBox::NoIcon);

    for (auto answer :
         {ui::MessageAnswer::Ok, ui::MessageAnswer::Cancel, ui::MessageAnswer::Abort,
          ui::MessageAnswer::Retry, ui::MessageAnswer::Ignore, ui::MessageAnswer::Yes, ui::MessageAnswer::No})
        EXPECT_EQ(answerOf(buttonOf(answer)), answer);
}

using LiveDialogs = DesktopTest;

// Runs `act` on the message box once it is up.
void whenMessageBoxShows(std::function<void(QMessageBox&)> act) {
    QTimer::singleShot(0, [act] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) act(*box);
    });
}

TEST_F(LiveDialogs, MessageBoxAnswersWithTheButtonPressed) {
    ui::MessageBoxRequest request;
    request.text = "Save the mission?";
    request.buttons = ui::MessageButtons::YesNoCancel;
    request.defaultButton = 2;

    whenMessageBoxShows([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    EXPECT_EQ(platform.messageBox(request), ui::MessageAnswer::No);

    whenMessageBoxShows([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(platform.messageBox(request), ui::MessageAnswer::Yes);

    whenMessageBoxShows([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(platform.messageBox(request), ui::MessageAnswer::Cancel);
}

struct FilterCase {
    const char* filter;
    QStringList expected;
};

TEST(FileDialogs, OldFiltersBecomeQtNameFilters) {
    const FilterCase cases[] = {
        {"Missions|*.mis", {"Missions (*.mis)"}},
        {"Pictures|*.bmp;*.jpg|All files|*.*", {"Pictures (*.bmp *.jpg)", "All files (*.*)"}},
        // The description already names its patterns: they appear once.
        {"Missions (*.mis)|*.mis", {"Missions (*.mis)"}},
        {"Notes (old)|*.txt", {"Notes (old) (*.txt)"}},
        {"Everything", {"Everything (*)"}},
        {"|*.ini", {"*.ini (*.ini)"}},
        {"", {}},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(nameFiltersOf(c.filter), c.expected) << c.filter;
}

class LiveFileDialogs : public LiveDialogs {
protected:
    LiveFileDialogs() { platform.setNativeDialogs(false); }

    // Runs `act` on the file dialog once it is up.
    void whenDialogShows(std::function<void(QFileDialog&)> act) {
        QTimer::singleShot(0, [this, act] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            const auto answering = watchdog.expect([dialog](QWidget& window) { return &window == dialog; });
            act(*dialog);
        });
    }

    ui::FileDialogRequest request() const {
        ui::FileDialogRequest r;
        r.title = "Choose a mission";
        r.initialFolder = QDir::toNativeSeparators(folder.path()).toStdString();
        r.filter = "Text|*.txt|Missions|*.mis";
        r.filterIndex = 2;
        r.defaultExtension = "mis";
        return r;
    }

    QTemporaryDir folder;
};

TEST_F(LiveFileDialogs, OpenDialogStartsWhereAskedAndGivesTheChosenFile) {
    QFile existing(folder.filePath(QStringLiteral("quick.mis")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QString title, filter, directory;
    whenDialogShows([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        filter = dialog.selectedNameFilter();
        directory = dialog.directory().absolutePath();
        AnswerFileDialog(dialog, QStringLiteral("quick.mis"));
    });
    const auto chosen = platform.openFileDialog(request());
    EXPECT_EQ(title, "Choose a mission");
    EXPECT_EQ(filter, "Missions (*.mis)");
    EXPECT_EQ(directory, QDir(folder.path()).absolutePath());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, QDir::toNativeSeparators(existing.fileName()).toStdString());

    whenDialogShows([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(platform.openFileDialog(request()));
}

// The file name box holds the program's pattern and, once the dialog is active, the keyboard focus, which
// keeps QFileDialog::selectFile from changing it: the answer is typed into the box.
TEST_F(LiveFileDialogs, AnAnswerTypedOnceTheDialogIsActiveIsTheFileChosen) {
    QFile existing(folder.filePath(QStringLiteral("quick.mis")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    ui::FileDialogRequest pattern = request();
    pattern.fileName = "*.mis";
    whenDialogShows([](QFileDialog& dialog) { AnswerFileDialog(dialog, QStringLiteral("quick.mis")); });
    const auto chosen = platform.openFileDialog(pattern);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, QDir::toNativeSeparators(existing.fileName()).toStdString());
}

// The program's dialogs start with a pattern in the name box ("*.svt"): Enter on it lists the files it
// matches, and no file is named after it.
TEST_F(LiveFileDialogs, APatternInTheSaveDialogsNameBoxListsItsFilesAndNamesNone) {
    ui::FileDialogRequest pattern = request();
    pattern.fileName = "*.mis";
    QStringList listedAgain;
    whenDialogShows([&](QFileDialog& dialog) {
        AnswerFileDialog(dialog, QStringLiteral("*.mis"));
        whenDialogShows([&](QFileDialog& shownAgain) {
            listedAgain = shownAgain.nameFilters();
            AnswerFileDialog(shownAgain, QStringLiteral("new"));
        });
    });
    const auto chosen = platform.saveFileDialog(pattern);
    EXPECT_EQ(listedAgain.join(QLatin1Char('|')).toStdString(), "*.mis");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, QDir::toNativeSeparators(folder.filePath(QStringLiteral("new.mis"))).toStdString());
}

TEST_F(LiveFileDialogs, SaveDialogAddsTheDefaultExtension) {
    whenDialogShows([](QFileDialog& dialog) { AnswerFileDialog(dialog, QStringLiteral("new")); });
    const auto chosen = platform.saveFileDialog(request());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, QDir::toNativeSeparators(folder.filePath(QStringLiteral("new.mis"))).toStdString());
}

}  // namespace
}  // namespace desktop::testing
