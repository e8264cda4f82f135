#include "desktop/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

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

// Qt's own file dialog, where Enter on a pattern of wildcards in the name box ("*.svt", "sub/*.svt") lists
// the files it matches in the folder it names and leaves the dialog open, as the system's dialogs do: Qt's
// dialog would choose a file named after the pattern (Save) or refuse it as a file not found (Open). A name
// that is an existing file is that file, whatever its characters; any other name is Qt's to handle.
class PatternListingFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        if (!listTypedPattern()) QFileDialog::accept();
    }

private:
    // Whether the name box held a pattern, now listed (or refused with a message when its folder does not
    // exist).
    bool listTypedPattern() {
        auto* box = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!box || !box->isVisible()) return false;  // the desktop's own dialog, which has its own box
        const QFileInfo typed(directory().absoluteFilePath(QDir::fromNativeSeparators(box->text())));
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
        QStringList filters = QStringList{pattern} + *ownFilters_;
        filters.removeDuplicates();
        setDirectory(typed.absolutePath());
        setNameFilters(filters);
        selectNameFilter(pattern);
        box->setText(pattern);
        return true;
    }

    static bool isPattern(const QString& name) {
        return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
    }

    // The filters the program gave, which a listed pattern goes before.
    std::optional<QStringList> ownFilters_;
};

}  // namespace

std::optional<std::string> runFileDialog(FileDialogKind kind, const ui::FileDialogRequest& request,
                                         bool native, QWidget* parent) {
    PatternListingFileDialog dialog(parent, toQString(request.title));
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
