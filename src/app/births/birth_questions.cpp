/*
 * Puts the questions about saving, deleting, reloading and replacing a birth to the user, and asks
 * for the births file. Each question runs a modal dialog over parent_ and turns the button clicked
 * into an answer; nothing is saved or deleted here, so the caller must act on what comes back.
 * Closing a dialog without choosing gives the answer that changes nothing: Cancel, false or an
 * empty path.
 */
#include "app/births/birth_questions.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kalvero::app {

// Builds the box without showing it, so its texts and buttons can be examined without waiting for
// a user. The caller owns it and must let it go before the parent is destroyed, because a Qt
// parent deletes its remaining children.
std::unique_ptr<QMessageBox> UnsavedChangesBox(QWidget* parent, const QString& name) {
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Question, QStringLiteral("Unsaved changes"),
        QStringLiteral("The birth \u201c%1\u201d has unsaved changes. Save them?").arg(name),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box->setDefaultButton(QMessageBox::Save);
    // Each answer has its Alt key, whatever the desktop's own button texts.
    box->button(QMessageBox::Save)->setText(QStringLiteral("&Save"));
    box->button(QMessageBox::Discard)->setText(QStringLiteral("&Discard"));
    return box;
}

SaveAnswer MessageBoxQuestions::AskToSaveChanges(const QString& name) {
    const std::unique_ptr<QMessageBox> box = UnsavedChangesBox(parent_, name);
    const auto answer = static_cast<QMessageBox::StandardButton>(box->exec());
    if (answer == QMessageBox::Save) {
        return SaveAnswer::Save;
    }
    // Whatever is neither Save nor Discard becomes Cancel, so closing the box never drops the
    // changes.
    return answer == QMessageBox::Discard ? SaveAnswer::Discard : SaveAnswer::Cancel;
}

bool MessageBoxQuestions::ConfirmDelete(const QString& name) {
    // No is the default button, so pressing Enter at once does not delete; true needs an explicit
    // Yes.
    return QMessageBox::question(
               parent_, QStringLiteral("Delete birth"),
               QStringLiteral("Delete the birth \u201c%1\u201d? This cannot be undone.").arg(name),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

ConflictAnswer MessageBoxQuestions::AskAboutConflict(const QString& name, const QString& message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Birth changed elsewhere"),
                    QStringLiteral("The birth \u201c%1\u201d was changed elsewhere since it was "
                                   "opened here. Reload the saved birth (your changes here are "
                                   "dropped), or save over it?")
                        .arg(name),
                    QMessageBox::Cancel, parent_);
    box.setInformativeText(message);
    // Buttons added with their own text have no standard button value, so the answer is found by
    // comparing clickedButton with these pointers, which the box owns.
    QPushButton* reload = box.addButton(QStringLiteral("Reload"), QMessageBox::DestructiveRole);
    QPushButton* saveOver = box.addButton(QStringLiteral("Save Over It"), QMessageBox::AcceptRole);
    // Both other answers lose one of the two versions, so Enter must not pick either.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == reload) {
        return ConflictAnswer::Reload;
    }
    return box.clickedButton() == saveOver ? ConflictAnswer::SaveOver : ConflictAnswer::Cancel;
}

ReplaceAnswer MessageBoxQuestions::AskReplaceOrNew(const QString& opened, const QString& typed) {
    // Both names go into one arg call, which fills the places in a single pass: an opened name
    // such as "Draft %2" stays as typed, while chained calls would put the second name inside it.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Save Birth"),
                    QStringLiteral("The name was changed from \u201c%1\u201d to \u201c%2\u201d. "
                                   "Replace the saved birth \u201c%1\u201d, or save \u201c%2\u201d "
                                   "as a new birth?")
                        .arg(opened, typed),
                    QMessageBox::Cancel, parent_);
    QPushButton* saveNew = box.addButton(QStringLiteral("Save As &New"), QMessageBox::AcceptRole);
    QPushButton* replace = box.addButton(QStringLiteral("&Replace"), QMessageBox::DestructiveRole);
    // Saving as new keeps the stored birth, so it is what Enter chooses.
    box.setDefaultButton(saveNew);
    box.exec();
    if (box.clickedButton() == replace) {
        return ReplaceAnswer::Replace;
    }
    return box.clickedButton() == saveNew ? ReplaceAnswer::SaveNew : ReplaceAnswer::Cancel;
}

QString MessageBoxQuestions::ChooseStoreFile(const QString& current) {
    // A save dialog accepts a file that does not exist yet as well as one that does, and the last
    // option drops the overwrite question for an existing file.
    return QFileDialog::getSaveFileName(parent_, QStringLiteral("Choose Births File"), current,
                                        QStringLiteral("Births files (*.sqlite);;All files (*)"),
                                        nullptr, QFileDialog::DontConfirmOverwrite);
}

}  // namespace kalvero::app
