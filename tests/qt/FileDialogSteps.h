#pragma once
// What a person does in the program's file dialog: chooses an entry of its
// filters and types a name into its name box.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <filesystem>

namespace duvo::test {

// Chooses entry `index` (from 0) of the dialog's filters.
inline void chooseFilter(QFileDialog& dialog, int index) {
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    types->setCurrentIndex(index);
    emit types->activated(index);
    emit types->textActivated(types->currentText());
}

// Types the name, a full path here, into the name box. Unlike the dialog's
// selectFile, which leaves the box alone once the box has the focus, this
// does not depend on when the dialog's window became active.
inline void typeFileName(QFileDialog& dialog, const std::filesystem::path& name) {
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(box, nullptr);
    box->setText(QString::fromStdString(name.string()));
}

}  // namespace duvo::test
