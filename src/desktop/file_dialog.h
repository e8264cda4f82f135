#pragma once

#include <QStringList>
#include <optional>
#include <string>

#include "ui/platform.h"

class QWidget;

namespace desktop {

// Qt's name filters of an old-style filter "Description|*.a;*.b|Other|*.c": one entry per pair, the
// patterns in parentheses after the description ("Description (*.a *.b)"). A description that already
// ends in its patterns keeps them once. A description without patterns matches every file.
QStringList nameFiltersOf(const std::string& filter);

enum class FileDialogKind { Open, Save };

// Shows an open or save dialog modally; the chosen path in native form, or nothing when cancelled.
// `native` chooses the desktop's own dialog over Qt's.
std::optional<std::string> runFileDialog(FileDialogKind kind, const ui::FileDialogRequest& request,
                                         bool native, QWidget* parent);

}  // namespace desktop
