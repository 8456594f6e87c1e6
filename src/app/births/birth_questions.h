#pragma once

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

namespace kalvero::app {

enum class SaveAnswer { Save, Discard, Cancel };
enum class ConflictAnswer { Reload, SaveOver, Cancel };
enum class ReplaceAnswer { Replace, SaveNew, Cancel };

// The questions the births commands ask the user. The window asks with message boxes; tests
// put answers in place of them.
class BirthQuestions {
  public:
    virtual ~BirthQuestions() = default;
    // "The birth NAME has unsaved changes. Save them?"
    virtual SaveAnswer AskToSaveChanges(const QString& name) = 0;
    // "Delete the birth NAME? This cannot be undone."
    virtual bool ConfirmDelete(const QString& name) = 0;
    // Another births file to use; empty when the user cancels.
    virtual QString ChooseStoreFile(const QString& current) = 0;
    // "The birth NAME was changed elsewhere since it was opened here. Reload it, or save over
    // it?" with the store's message.
    virtual ConflictAnswer AskAboutConflict(const QString& name, const QString& message) = 0;
    // Save on an opened birth whose name was changed: "Replace the saved birth OPENED with NEW,
    // or save NEW as a new birth?"
    virtual ReplaceAnswer AskReplaceOrNew(const QString& opened, const QString& typed) = 0;
};

// The question before unsaved changes are left: Save (the default), Discard, Cancel.
std::unique_ptr<QMessageBox> UnsavedChangesBox(QWidget* parent, const QString& name);

class MessageBoxQuestions final : public BirthQuestions {
  public:
    explicit MessageBoxQuestions(QWidget* parent) : parent_(parent) {}
    SaveAnswer AskToSaveChanges(const QString& name) override;
    bool ConfirmDelete(const QString& name) override;
    QString ChooseStoreFile(const QString& current) override;
    ConflictAnswer AskAboutConflict(const QString& name, const QString& message) override;
    ReplaceAnswer AskReplaceOrNew(const QString& opened, const QString& typed) override;

  private:
    QWidget* parent_;
};

}  // namespace kalvero::app
