#include <QAbstractButton>
#include <QComboBox>
#include <QCompleter>
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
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

// What Enter on a name typed into the dialog's name box does: choose the file it names, open the folder it
// names, or list the files a pattern matches in the folder it names while the dialog stays open; and the
// message shown on the way.
struct NameBoxCase {
    const char* typed;
    const char* chosen;  // relative to the start folder; nullptr where the dialog stays open
    const char* folder;  // the folder shown where the dialog stays open: relative to the start folder, or "~"
    const char* listed;  // the names shown there
    const char* filter;  // the filter chosen there
    const char* box;     // what the name box then holds
    const char* message; // part of the message shown; Save asks first before replacing a chosen file
};

// The folders' names hold what would otherwise be read as a pattern or given the default extension; "~" is
// the test program's own home folder (support/test_home.cpp).
TEST_F(LiveFileDialogs, EnterOnTheNameBoxChoosesAFileOpensAFolderOrListsWhatAPatternMatches) {
    for (const char* name : {"sub", "x*", "plain"}) ASSERT_TRUE(QDir(folder.path()).mkdir(QString::fromUtf8(name)));
    for (const char* name : {"a.svt", "what?.svt", "star*.svt", "a[1].svt", "my mission.svt", "m a.svt", "sub/b.svt",
                             "x*/in x.svt", "plain/in plain.svt"}) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    QFile atHome(QDir::home().filePath(QStringLiteral("at home.svt")));
    ASSERT_TRUE(atHome.open(QIODevice::WriteOnly));
    atHome.close();
    // The home folder's own folders show beside the file.
    QStringList homeNames = QDir::home().entryList(QDir::AllDirs | QDir::NoDotAndDotDot) << atHome.fileName().section('/', -1);
    homeNames.sort();
    const std::string home = homeNames.join(QLatin1Char('|')).toStdString();
    const char* every = "a.svt|a[1].svt|m a.svt|my mission.svt|plain|star*.svt|sub|what?.svt|x*";
    const NameBoxCase cases[] = {
        {"*.svt", nullptr, "", every, "*.svt", "*.svt", ""},
        {"sub/*.svt", nullptr, "sub", "b.svt", "*.svt", "*.svt", ""},
        // As typed: no default extension is added to a pattern.
        {"*test*", nullptr, "", "plain|sub|x*", "*test*", "*test*", ""},
        {"nosuch/*.svt", nullptr, "", every, "Sortiva (*.svt)", "nosuch/*.svt", "Directory not found"},
        {"what?.svt", "what?.svt", "", "", "", "", ""},
        {"star*.svt", "star*.svt", "", "", "", "", ""},
        {"a[1].svt", "a[1].svt", "", "", "", "", ""},
        {"my mission.svt", "my mission.svt", "", "", "", "", ""},
        // A folder's name opens the folder, whatever its characters.
        {"x*", nullptr, "x*", "in x.svt", "Sortiva (*.svt)", "", ""},
        {"plain", nullptr, "plain", "in plain.svt", "Sortiva (*.svt)", "", ""},
        {"~/*.svt", nullptr, "~", home.c_str(), "*.svt", "*.svt", ""},
        // One name with a blank in it, not the two patterns "m" and "*.svt"; brackets stand for themselves.
        {"m *.svt", nullptr, "", "m a.svt|plain|sub|x*", "m *.svt", "m *.svt", ""},
        {"a[1]*", nullptr, "", "a[1].svt|plain|sub|x*", "a[1]*", "a[1]*", ""},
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
            std::string shownFolder, listed, filter, box;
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
                shownFolder = dialog.directory().absolutePath().toStdString();
                listed = shownNames(dialog).toStdString();
                filter = dialog.selectedNameFilter().toStdString();
                box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text().toStdString();
                dialog.reject();
            });
            const auto chosen = save ? platform.saveFileDialog(svt) : platform.openFileDialog(svt);
            const QString expectedMessage = QString::fromUtf8(c.chosen && save ? "already exists" : c.message);
            EXPECT_TRUE(expectedMessage.isEmpty() ? message.isEmpty() : message.contains(expectedMessage))
                << message.toStdString();
            const std::string expectedChoice =
                c.chosen ? QDir::toNativeSeparators(folder.filePath(QString::fromUtf8(c.chosen))).toStdString() : "";
            EXPECT_EQ(chosen.value_or(""), expectedChoice);
            const QString expectedFolder = std::string_view(c.folder) == "~"
                                               ? QDir::homePath()
                                               : QDir::cleanPath(folder.filePath(QString::fromUtf8(c.folder)));
            EXPECT_EQ(shownFolder, c.chosen ? "" : expectedFolder.toStdString());
            EXPECT_EQ(listed, c.listed);
            EXPECT_EQ(filter, c.filter);
            EXPECT_EQ(box, c.box);
        }
    atHome.remove();
}

// A pattern listed, then the program's filter chosen and the pattern's entry chosen again from the keyboard.
TEST_F(LiveFileDialogs, APatternChosenAgainInTheListOfFiltersListsWhatItMatched) {
    for (const char* name : {"a.svt", "m a.svt"}) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    ui::FileDialogRequest svt = request();
    svt.filter = "Sortiva (*.svt)|*.svt";
    svt.filterIndex = 1;
    std::vector<std::string> listed;
    whenDialogShows([&](QFileDialog& dialog) {
        AnswerFileDialog(dialog, QStringLiteral("m *.svt"));
        auto* filters = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(filters, nullptr);
        filters->setFocus(Qt::TabFocusReason);
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
            QTest::keyClick(filters, key);
            const QString expected = key == Qt::Key_Down ? "a.svt|m a.svt" : "m a.svt";
            (void)QTest::qWaitFor([&] { return shownNames(dialog) == expected; });
            listed.push_back(filters->currentText().toStdString() + ": " + shownNames(dialog).toStdString());
        }
        dialog.reject();
    });
    EXPECT_FALSE(platform.openFileDialog(svt));
    EXPECT_EQ(listed, (std::vector<std::string>{"Sortiva (*.svt): a.svt|m a.svt", "m *.svt: m a.svt"}));
}

// A folder's name typed key by key, as the name box offers it to complete, and Enter: the folder opens, and
// what the box offered goes with the name.
TEST_F(LiveFileDialogs, EnterOnAFolderTypedClosesWhatTheNameBoxOffered) {
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("plain/inner")));
    bool offered = false, stillOffered = true;
    QString shown;
    whenDialogShows([&](QFileDialog& dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(box && box->completer());
        box->clear();
        // The folder is read in the background.
        (void)QTest::qWaitFor([&] { return shownNames(dialog) == QStringLiteral("plain"); });
        QTest::keyClicks(box, QStringLiteral("plai"));
        offered = QTest::qWaitFor([&] { return box->completer()->popup()->isVisible(); });
        QTest::keyClicks(box, QStringLiteral("n"));
        QTest::keyClick(box->completer()->popup(), Qt::Key_Return);
        (void)QTest::qWaitFor([&] { return shownNames(dialog) == QStringLiteral("inner"); });
        QTest::qWait(200);
        shown = dialog.directory().dirName();
        stillOffered = box->completer()->popup()->isVisible();
        dialog.reject();
    });
    EXPECT_FALSE(platform.openFileDialog(request()));
    EXPECT_TRUE(offered);
    EXPECT_EQ(shown, QStringLiteral("plain"));
    EXPECT_FALSE(stillOffered);
}

TEST_F(LiveFileDialogs, SaveDialogAddsTheDefaultExtension) {
    whenDialogShows([](QFileDialog& dialog) { AnswerFileDialog(dialog, QStringLiteral("new")); });
    const auto chosen = platform.saveFileDialog(request());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, QDir::toNativeSeparators(folder.filePath(QStringLiteral("new.mis"))).toStdString());
}

}  // namespace
}  // namespace desktop::testing
