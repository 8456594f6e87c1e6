#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/births/birth_questions.h"
#include "store/birth_record.h"

class QAction;

namespace kalvero::store {
class BirthStore;
class UtcClock;
}  // namespace kalvero::store

namespace kalvero::app {

class TBirthsDialog;
class BirthWindow;
class TRuleSetsSession;

// The window's saved births: New Birth (Ctrl+N), the "Births" dialog, Open (Ctrl+O), Save (Ctrl+S),
// Save As, Delete, choosing another births file, the window title with the opened person and an
// unsaved-changes mark, the question before closing with unsaved changes, and reopening the
// last opened birth at start.
//
// The births file is opened on first use, never while the window starts. A file that cannot be
// used is reported once in the window's error box; the window then works on without saving
// until another file is chosen. Settings: "births/file" (a file chosen by the user) and
// "births/lastOpened" (the id opened last), "births/reopenLast" (default on).
class TBirthSession : public QObject {
    Q_OBJECT

  public:
    TBirthSession(BirthWindow& form, const store::UtcClock& clock);
    ~TBirthSession() override;

    void SetQuestions(std::unique_ptr<BirthQuestions> questions);
    // The births file to use instead of the usual one (a test's temporary file).
    void SetStorePath(const std::string& path);

    // Commands. Errors go to the window's error box.
    // Asks about unsaved changes first, then puts the default birth in the window (see
    // BirthWindow::ShowNewBirth) with nothing opened and nothing unsaved.
    void NewBirth();
    void ShowBirths();
    void OpenBirth(std::int64_t id);
    bool Save();
    bool SaveAs();
    void DeleteBirth(std::int64_t id);
    void DeleteOpenedBirth();
    void ChooseStoreFile();
    // At start, once the window's remembered choices are back: nothing counts as unsaved, and
    // the birth opened last is reopened without a question when the setting is on.
    void ReopenLastBirth();

    // Whether the window may close now: asks to save unsaved changes (Save, Discard, Cancel).
    bool MayClose();

    bool IsModified() const { return modified_; }
    std::int64_t OpenedId() const { return opened_.id; }
    const store::BirthStore* Store();  // opens it on first use; nullptr when it cannot be used
    // The births file to write to; throws when none can be used.
    store::BirthStore& WritableStore();
    // Settings ▸ Rules… and the rule set each saved birth is read with.
    TRuleSetsSession* ruleSets() const { return ruleSets_; }
    TBirthsDialog* Dialog();

    QAction* actNew = nullptr;
    QAction* actBirths = nullptr;
    QAction* actSave = nullptr;
    QAction* actSaveAs = nullptr;
    QAction* actDelete = nullptr;
    QAction* actChooseFile = nullptr;

  private:
    void CreateActions();
    void WatchFields();
    void MarkModified();
    void SetOpened(const store::BirthRecord& birth);
    void UpdateTitle();
    bool SaveRecord(bool asNew);
    bool UpdateOpened(store::BirthStore& births, const store::BirthRecord& record);
    std::string ChosenStorePath() const;

    BirthWindow& form_;
    const store::UtcClock& clock_;
    std::unique_ptr<BirthQuestions> questions_;
    std::optional<std::string> storePath_;
    std::unique_ptr<store::BirthStore> store_;
    bool storeFailed_ = false;
    store::BirthRecord opened_;  // id 0 while nothing is opened or saved
    bool modified_ = false;
    bool loading_ = false;
    QString baseTitle_;
    TBirthsDialog* dialog_ = nullptr;
    TRuleSetsSession* ruleSets_ = nullptr;
};

}  // namespace kalvero::app
