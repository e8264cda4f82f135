#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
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

// The names the dialog's list shows, sorted.
QString shownNames(const QFileDialog& dialog) {
    const auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    for (int row = 0; view && row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names.join(QLatin1Char('|'));
}

// What Enter on a name typed into the dialog's name box does: choose the file it names, or list the files a
// pattern matches in the folder it names while the dialog stays open; and the message shown on the way.
struct NameBoxCase {
    const char* typed;
    const char* chosen;  // relative to the start folder; nullptr where the dialog stays open
    const char* listed;  // the names shown where the dialog stays open
    const char* filter;  // the filter chosen where the dialog stays open
    const char* message; // part of the message shown; Save asks first before replacing a chosen file
};

TEST_F(LiveFileDialogs, EnterOnTheNameBoxChoosesAnExistingFileOrListsWhatAPatternMatches) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    for (const char* name : {"a.svt", "what?.svt", "star*.svt", "a[1].svt", "my mission.svt", "sub/b.svt"}) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    const NameBoxCase cases[] = {
        {"*.svt", nullptr, "a.svt|a[1].svt|my mission.svt|star*.svt|sub|what?.svt", "*.svt", ""},
        {"sub/*.svt", nullptr, "b.svt", "*.svt", ""},
        // As typed: no default extension is added to a pattern.
        {"*test*", nullptr, "sub", "*test*", ""},
        {"nosuch/*.svt", nullptr, "a.svt|a[1].svt|my mission.svt|star*.svt|sub|what?.svt", "Sortiva (*.svt)",
         "Directory not found"},
        {"what?.svt", "what?.svt", "", "", ""},
        {"star*.svt", "star*.svt", "", "", ""},
        {"a[1].svt", "a[1].svt", "", "", ""},
        {"my mission.svt", "my mission.svt", "", "", ""},
    };
    ui::FileDialogRequest svt = request();
    svt.filter = "Sortiva (*.svt)|*.svt";
    svt.filterIndex = 1;
    svt.defaultExtension = "svt";
    svt.fileName = "*.svt";
    for (const FileDialogKind kind : {FileDialogKind::Open, FileDialogKind::Save})
        for (const NameBoxCase& c : cases) {
            const bool save = kind == FileDialogKind::Save;
            SCOPED_TRACE(std::string(save ? "Save " : "Open ") + c.typed);
            QString message;
            std::string listed, filter;
            whenDialogShows([&](QFileDialog& dialog) {
                // Watched from here on: the dialog's wait for its window spins no events once it is active.
                ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
                whenMessageBoxShows([&](QMessageBox& box) {
                    message = box.text();
                    if (QAbstractButton* yes = box.button(QMessageBox::Yes)) yes->click();
                    else box.reject();
                });
                AnswerFileDialog(dialog, QString::fromUtf8(c.typed));
                if (!dialog.isVisible()) return;
                // The folder is read in the background.
                (void)QTest::qWaitFor([&] { return shownNames(dialog) == QString::fromUtf8(c.listed); });
                listed = shownNames(dialog).toStdString();
                filter = dialog.selectedNameFilter().toStdString();
                dialog.reject();
            });
            const auto chosen = save ? platform.saveFileDialog(svt) : platform.openFileDialog(svt);
            const QString expectedMessage = QString::fromUtf8(c.chosen && save ? "already exists" : c.message);
            EXPECT_TRUE(expectedMessage.isEmpty() ? message.isEmpty() : message.contains(expectedMessage))
                << message.toStdString();
            const std::string expectedChoice =
                c.chosen ? QDir::toNativeSeparators(folder.filePath(QString::fromUtf8(c.chosen))).toStdString() : "";
            EXPECT_EQ(chosen.value_or(""), expectedChoice);
            EXPECT_EQ(listed, c.listed);
            EXPECT_EQ(filter, c.filter);
        }
}

TEST_F(LiveFileDialogs, SaveDialogAddsTheDefaultExtension) {
    whenDialogShows([](QFileDialog& dialog) { AnswerFileDialog(dialog, QStringLiteral("new")); });
    const auto chosen = platform.saveFileDialog(request());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, QDir::toNativeSeparators(folder.filePath(QStringLiteral("new.mis"))).toStdString());
}

}  // namespace
}  // namespace desktop::testing
