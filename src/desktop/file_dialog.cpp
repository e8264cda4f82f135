#include "desktop/file_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <map>

#include "desktop/units.h"

namespace desktop {

QStringList nameFiltersOf(const std::string& filter) {
    QStringList filters;
    if (filter.empty()) return filters;
    const QStringList parts = toQString(filter).split(QLatin1Char('|'));
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*[*?.][^()]*\\)\\s*$"));
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns;
        if (i + 1 < parts.size())
            for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
                if (!pattern.trimmed().isEmpty()) patterns << pattern.trimmed();
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        description.remove(trailingPatterns);
        if (description.isEmpty()) description = patterns.join(QLatin1Char(' '));
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

namespace {

// Qt's own file dialog, where Enter on the name box does with what was typed what the system's dialogs do:
// - a name that is an existing folder opens that folder, whatever its characters ("x*", "plain"): Qt's
//   dialog would add the default extension and choose a new file of that name (Save) or refuse it as not
//   found (Open);
// - a pattern of wildcards that is no existing file ("*.svt", "sub/*.svt", "m *.svt") lists the files it
//   matches in the folder it names and leaves the dialog open: Qt's dialog would choose a file named after
//   it, or refuse it. Only * and ? are wildcards, and a blank is part of the name;
// - an existing file is that file, whatever its characters; any other name is Qt's to handle.
// A name starting with "~" that names nothing in the current folder starts at the home folder, as Qt reads
// the names it chooses.
class NameBoxFileDialog : public QFileDialog {
public:
    NameBoxFileDialog(QWidget* parent, const QString& title) : QFileDialog(parent, title) {
        // A pattern listed before and chosen again in the list of filters.
        connect(this, &QFileDialog::filterSelected, this, [this](const QString& entry) {
            if (const auto found = typedPatterns_.find(entry); found != typedPatterns_.end()) matchOnly(found->second);
        });
    }

    void accept() override {
        if (!openTypedFolderOrListPattern()) QFileDialog::accept();
    }

private:
    // Whether the name box held a folder, now open, or a pattern, now listed (or refused with a message when
    // its folder does not exist).
    bool openTypedFolderOrListPattern() {
        auto* box = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!box || !box->isVisible() || box->text().isEmpty()) return false;  // no box: the desktop's own dialog
        const QFileInfo typed = typedPath(box->text());
        if (typed.isDir()) {
            setDirectory(QDir::cleanPath(typed.absoluteFilePath()));
            box->clear();
            // What the box offered to complete the name goes with it.
            if (QCompleter* completion = box->completer()) completion->popup()->hide();
            return true;
        }
        const QString pattern = typed.fileName();
        if (!isPattern(pattern) || typed.exists()) return false;
        if (!typed.dir().exists()) {
            QMessageBox::warning(this, windowTitle(),
                                 QFileDialog::tr("%1\nDirectory not found.\nPlease verify the "
                                                 "correct directory name was given.")
                                     .arg(QDir::toNativeSeparators(typed.absolutePath())));
            return true;
        }
        if (!ownFilters_) ownFilters_ = nameFilters();
        // The pattern as typed is the filter's entry in the list of filters (which takes it with its blanks
        // made single).
        const QString entry = pattern.simplified();
        QStringList filters = QStringList{entry} + *ownFilters_;
        filters.removeDuplicates();
        setDirectory(QDir::cleanPath(typed.absolutePath()));
        setNameFilters(filters);
        selectNameFilter(entry);
        typedPatterns_[entry] = pattern;
        matchOnly(pattern);
        box->setText(pattern);
        return true;
    }

    // What the name typed names: in the dialog's folder, or else, for a name that starts with "~" alone or
    // followed by a separator, in the home folder.
    QFileInfo typedPath(const QString& text) const {
        const QString name = QDir::fromNativeSeparators(text);
        const QFileInfo here(directory().absoluteFilePath(name));
        if (here.exists() || !(name == QLatin1String("~") || name.startsWith(QLatin1String("~/")))) return here;
        return QFileInfo(QDir::homePath() + name.mid(1));
    }

    static bool isPattern(const QString& name) {
        return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
    }

    // Lists the files that the pattern matches. Qt's name filters are read as lists of patterns with a
    // description (a blank parts two patterns, and "Text (*.txt)" is a description and a pattern), so that a
    // typed pattern is handed to the dialog's folder model as it stands, its brackets made to stand for
    // themselves.
    void matchOnly(const QString& pattern) {
        auto* folders = findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
        if (!folders) return;
        QString wildcards;
        for (const QChar c : pattern) {
            const bool bracket = c == QLatin1Char('[') || c == QLatin1Char(']');
            wildcards += bracket ? QLatin1Char('[') + c + QLatin1Char(']') : QString(c);
        }
        folders->setNameFilters({wildcards});
    }

    // The filters the program gave, which a listed pattern goes before.
    std::optional<QStringList> ownFilters_;
    // The patterns listed, by their entries in the list of filters.
    std::map<QString, QString> typedPatterns_;
};

}  // namespace

std::optional<std::string> runFileDialog(FileDialogKind kind, const ui::FileDialogRequest& request,
                                         bool native, QWidget* parent) {
    NameBoxFileDialog dialog(parent, toQString(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog, !native);
    if (kind == FileDialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    const QStringList filters = nameFiltersOf(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const qsizetype chosen = request.filterIndex - 1;
        dialog.selectNameFilter(filters[chosen >= 0 && chosen < filters.size() ? chosen : 0]);
    }
    QString extension = toQString(request.defaultExtension);
    while (extension.startsWith(QLatin1Char('.')))
        extension.remove(0, 1);
    if (!extension.isEmpty()) dialog.setDefaultSuffix(extension);
    if (!request.initialFolder.empty()) dialog.setDirectory(toQString(request.initialFolder));
    if (!request.fileName.empty()) dialog.selectFile(toQString(request.fileName));
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return toUtf8(QDir::toNativeSeparators(chosen.front()));
}

}  // namespace desktop
