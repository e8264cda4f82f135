#include "desktop/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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

// Whether a chosen file's name is a pattern of wildcards, such as the "*.svt" the program's dialogs start
// with in their name box.
bool isPattern(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

}  // namespace

std::optional<std::string> runFileDialog(FileDialogKind kind, const ui::FileDialogRequest& request,
                                         bool native, QWidget* parent) {
    QFileDialog dialog(parent, toQString(request.title));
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
    // A pattern left or typed in the name box chooses no file (Qt's dialog would give a file named after
    // it): as the system's dialogs do, it lists the files it matches, and the dialog shows again.
    while (dialog.exec() == QDialog::Accepted) {
        const QStringList chosen = dialog.selectedFiles();
        if (chosen.isEmpty()) return std::nullopt;
        if (!isPattern(chosen.front())) return toUtf8(QDir::toNativeSeparators(chosen.front()));
        dialog.setNameFilter(QFileInfo(chosen.front()).fileName());
    }
    return std::nullopt;
}

}  // namespace desktop
