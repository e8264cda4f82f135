#pragma once

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QString>
#include <QTest>

namespace desktop::testing {

// Answers Qt's own file dialog as a user does: once the dialog is the active window, `name` goes into its
// file name box over whatever the box held, and Enter chooses it. (QFileDialog::selectFile leaves the box
// alone while the box has the keyboard focus, which it has as soon as the dialog is active: the dialog
// would then choose what the program put there, such as a "*.svt" pattern.)
inline void AnswerFileDialog(QFileDialog& dialog, const QString& name) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog)) << "the file dialog becomes the active window";
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(box, nullptr) << "the file dialog's file name box";
    box->setFocus(Qt::MouseFocusReason);
    box->setText(name);
    QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace desktop::testing
