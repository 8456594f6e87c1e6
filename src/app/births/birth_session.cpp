/*
 * Keeps one birth record matched with the fields of a window, carrying it between them and a
 * births file that is opened on demand. Three values steer this: the record as last loaded or
 * saved, whose id 0 means it is not in the file, the mark for unsaved edits, and a loading mark
 * that keeps the session's own filling of fields from counting as edits. Work that can fail runs
 * inside the window's RunCommand, so a thrown exception becomes a message there. Opening, starting
 * anew and closing first pass the question about unsaved changes, and a save hands its result back
 * to that question.
 */
#include "app/births/birth_session.h"

#include <QAction>
#include <QMenu>
#include <stdexcept>

#include "app/births/birth_window.h"
#include "app/births/births_dialog.h"
#include "app/births/rule_sets_session.h"
#include "app/document/birth_document.h"
#include "app/shell/settings_file.h"
#include "store/birth_store.h"
#include "store/store_error.h"
#include "store/store_location.h"

namespace kalvero::app {

namespace {

const QString kFileKey = QStringLiteral("births/file");
const QString kLastOpenedKey = QStringLiteral("births/lastOpened");
const QString kReopenKey = QStringLiteral("births/reopenLast");

// The parent owns the action. The object name lets it be found among the parent's children, and an
// action made without a shortcut gets an empty key sequence, which binds no key.
QAction* NewAction(QObject* parent, const QString& text, const QString& name,
                   const QKeySequence& shortcut = {}) {
    auto* action = new QAction(text, parent);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

}  // namespace

// The window is the session's QObject parent. Its title is copied before UpdateTitle can change
// it, so later titles are built from the plain text and never from one another.
TBirthSession::TBirthSession(BirthWindow& form, const store::UtcClock& clock)
    : QObject(&form.Window()),
      form_(form),
      clock_(clock),
      questions_(std::make_unique<MessageBoxQuestions>(&form.Window())),
      baseTitle_(form.Window().windowTitle()) {
    CreateActions();
    ruleSets_ = new TRuleSetsSession(form_, *this);
    WatchFields();
    form_.SetCloseGuard([this] { return MayClose(); });
}

// The close guard holds a pointer to this session, so it is emptied before the session goes. The
// form is kept by reference and must still exist here.
TBirthSession::~TBirthSession() {
    form_.SetCloseGuard({});
}

// Takes ownership and destroys the previous questions. The pointer is later used without a null
// check, so it must not be null.
void TBirthSession::SetQuestions(std::unique_ptr<BirthQuestions> questions) {
    questions_ = std::move(questions);
}

// Closes the current store and forgets an earlier failure, so the next Store() call opens the new
// path. Pointers and references got from the old store end here. The path is not written to the
// settings.
void TBirthSession::SetStorePath(const std::string& path) {
    storePath_ = path;
    store_.reset();
    storeFailed_ = false;
}

void TBirthSession::CreateActions() {
    actNew = NewAction(this, QStringLiteral("New Birth"), QStringLiteral("actNewBirth"),
                       QKeySequence(Qt::CTRL | Qt::Key_N));
    actBirths = NewAction(this, QStringLiteral("Open Birth\u2026"), QStringLiteral("actBirths"),
                          QKeySequence::Open);
    actSave = NewAction(this, QStringLiteral("Save Birth"), QStringLiteral("actSaveBirth"),
                        QKeySequence::Save);
    actSaveAs =
        NewAction(this, QStringLiteral("Save Birth As New"), QStringLiteral("actSaveBirthAs"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    actDelete =
        NewAction(this, QStringLiteral("Delete Birth\u2026"), QStringLiteral("actDeleteBirth"));
    actChooseFile = NewAction(this, QStringLiteral("Choose Births File\u2026"),
                              QStringLiteral("actChooseBirthsFile"));
    connect(actNew, &QAction::triggered, this, &TBirthSession::NewBirth);
    connect(actBirths, &QAction::triggered, this, &TBirthSession::ShowBirths);
    connect(actSave, &QAction::triggered, this, &TBirthSession::Save);
    connect(actSaveAs, &QAction::triggered, this, &TBirthSession::SaveAs);
    connect(actDelete, &QAction::triggered, this, &TBirthSession::DeleteOpenedBirth);
    connect(actChooseFile, &QAction::triggered, this, &TBirthSession::ChooseStoreFile);
    actNew->setToolTip(QStringLiteral("Start a new birth: empty fields, empty lists, no chart"));
    actBirths->setToolTip(
        QStringLiteral("Find a saved birth by name, place, date or notes and open it"));
    actSave->setToolTip(
        QStringLiteral("Save the birth in the window (a new one, or the opened one)"));
    actSaveAs->setToolTip(QStringLiteral("Save the birth in the window as a new saved birth"));
    actDelete->setToolTip(QStringLiteral("Delete the opened birth from the births file"));
    actChooseFile->setToolTip(QStringLiteral("Use another births file"));
    const QList<QAction*> actions = {actNew,    actBirths, actSave,
                                     actSaveAs, actDelete, actChooseFile};
    // The window owns the shortcuts, so they work whichever control has the focus.
    form_.Window().addActions(actions);
    QMenu& file = form_.FileMenu();
    // Taken before anything is inserted, so the births commands come above the existing entries
    // with a separator below them. For an empty menu it is null, and Qt then appends instead.
    QAction* first = file.actions().isEmpty() ? nullptr : file.actions().front();
    file.insertActions(first, actions);
    file.insertSeparator(first);
}

void TBirthSession::WatchFields() {
    form_.WhenBirthEdited(*this, [this] { MarkModified(); });
}

// Does nothing while the session fills the fields itself. Once the mark is set, further edits
// change nothing in the title, so they return early too.
void TBirthSession::MarkModified() {
    if (loading_ || modified_) {
        return;
    }
    modified_ = true;
    UpdateTitle();
}

// The record kept here is what later saves compare names and file contents with, so it must be the
// one just read from or returned by the store. A record with id 0 leaves the remembered last birth
// in the settings as it was.
void TBirthSession::SetOpened(const store::BirthRecord& birth) {
    opened_ = birth;
    modified_ = false;
    UpdateTitle();
    if (birth.id != 0) {
        KalveroSettings()->setValue(kLastOpenedKey, QVariant::fromValue<qlonglong>(birth.id));
    }
}

// Qt shows the "[*]" in the title as the modified mark, and expects it there before
// setWindowModified(true), hence the order. With id 0 and no edits the plain title is shown; with
// id 0 and an edit it starts with "New birth". The name is the stored one, not what is being
// typed.
void TBirthSession::UpdateTitle() {
    const QString person =
        opened_.id != 0 ? QString::fromStdString(opened_.name) : QStringLiteral("New birth");
    form_.Window().setWindowTitle(opened_.id != 0 || modified_
                                      ? person + QStringLiteral("[*] \u2014 ") + baseTitle_
                                      : baseTitle_);
    form_.Window().setWindowModified(modified_);
}

// A path set in this session wins over the file in the settings, and only without both does the
// store's own choice from the environment count.
std::string TBirthSession::ChosenStorePath() const {
    if (storePath_) {
        return *storePath_;
    }
    const QString chosen = KalveroSettings()->value(kFileKey).toString();
    if (!chosen.isEmpty()) {
        return chosen.toStdString();
    }
    return store::ChooseStorePath(std::nullopt, store::StorePathFromEnvironment());
}

// Opens the file at most once per chosen path. After a failure it returns null without trying or
// reporting again, until SetStorePath or ChooseStoreFile clears the flag.
const store::BirthStore* TBirthSession::Store() {
    if (store_ || storeFailed_) {
        return store_.get();
    }
    try {
        store_ = std::make_unique<store::BirthStore>(ChosenStorePath(), clock_);
    } catch (const std::exception& error) {
        storeFailed_ = true;
        const std::string message =
            std::string(error.what()) +
            ". Saving is off until another births file is chosen (Choose Births File)";
        form_.RunCommand([&] { throw std::runtime_error(message); });
        return nullptr;
    }
    // A notice is reported the same way as an error, but the store stays open and is returned.
    if (!store_->Notice().empty()) {
        form_.RunCommand([&] { throw std::runtime_error(store_->Notice()); });
    }
    return store_.get();
}

store::BirthStore& TBirthSession::WritableStore() {
    if (Store() == nullptr) {
        throw std::runtime_error(
            "Nothing was saved: no births file is open. Choose another births file first");
    }
    return *store_;
}

TBirthsDialog* TBirthSession::Dialog() {
    if (dialog_ == nullptr) {
        dialog_ = new TBirthsDialog(&form_.Window());
        connect(dialog_, &TBirthsDialog::openRequested, this, [this](qint64 id) {
            OpenBirth(id);
            dialog_->accept();
        });
        connect(dialog_, &TBirthsDialog::deleteRequested, this, &TBirthSession::DeleteBirth);
    }
    return dialog_;
}

void TBirthSession::ShowBirths() {
    TBirthsDialog* dialog = Dialog();
    dialog->SetDateStyle(form_.SelectedDateStyle());
    dialog->SetStore(Store());
    dialog->EditSearch->clear();  // a new search each time
    dialog->Choose(opened_.id);
    dialog->show();
    dialog->raise();
    dialog->EditSearch->setFocus();
}

void TBirthSession::NewBirth() {
    if (!MayClose()) {
        return;
    }
    loading_ = true;
    form_.RunCommand([this] { form_.ShowNewBirth(); });
    loading_ = false;
    SetOpened(store::BirthRecord{});
}

void TBirthSession::OpenBirth(std::int64_t id) {
    // The question about unsaved changes comes last, so the user is not asked when there is
    // nothing to open.
    if (id == 0 || Store() == nullptr || !MayClose()) {
        return;
    }
    form_.RunCommand([&] {
        // Read before any field is touched: if this throws, the window and the opened birth stay
        // as they were.
        const store::BirthRecord birth = store_->Get(id);
        loading_ = true;
        try {
            form_.ShowBirth(birth);
        } catch (...) {
            // If the flag stayed set after a failure, MarkModified would ignore later edits and
            // they could be left without a question.
            loading_ = false;
            throw;
        }
        loading_ = false;
        SetOpened(birth);
    });
    // The id is taken over only after both reading and showing succeeded. A different id here
    // means the opening failed, so the rule set, chart and periods are left alone.
    if (opened_.id != id) {
        return;
    }
    // Any field changes the rule set brings about are part of opening, not edits. Each following
    // step is a command of its own, so one that fails does not stop the next.
    loading_ = true;
    form_.RunCommand([&] { ruleSets_->PutBirthSetInForce(*store_, id); });
    loading_ = false;
    // A chart that cannot be cast now (a zone that changed its meaning ...) is reported, and
    // the periods are listed from the sign saved with the birth.
    form_.RunCommand([&] { form_.CastBirthChart(); });
    form_.RunCommand([&] { form_.ListPeriods(); });
}

// The result stays false when the command throws or the user cancels, and MayClose relies on that
// to keep the window open.
bool TBirthSession::SaveRecord(bool asNew) {
    bool saved = false;
    form_.RunCommand([&] {
        store::BirthStore& births = WritableStore();
        store::BirthRecord record = form_.ReadBirth(opened_);
        // Say birth 7 was opened as A and the name now reads B. Replace updates record 7, SaveNew
        // adds B as a new record and leaves 7 alone, and Cancel leaves the command with nothing
        // written.
        if (!asNew && record.id != 0 && record.name != opened_.name) {
            // Another person typed over the opened one: never replace it without asking.
            switch (questions_->AskReplaceOrNew(QString::fromStdString(opened_.name),
                                                QString::fromStdString(record.name))) {
                case ReplaceAnswer::Replace:
                    break;
                case ReplaceAnswer::SaveNew:
                    asNew = true;
                    break;
                case ReplaceAnswer::Cancel:
                    return;
            }
        }
        if (asNew || record.id == 0) {
            record.id = 0;
            // The record returned by the store is kept rather than the one passed in, so the next
            // save updates it instead of adding another.
            SetOpened(births.Add(record));
            saved = true;
        } else {
            saved = UpdateOpened(births, record);
        }
    });
    // Runs after SetOpened, since a new birth has its id only then. A failure here is reported
    // separately and the birth still counts as saved.
    if (saved) {
        form_.RunCommand([&] { ruleSets_->RecordBirthSet(WritableStore(), opened_.id); });
    }
    if (saved && dialog_ != nullptr) {
        dialog_->Refresh();
    }
    return saved;
}

// Saves the opened birth only while the file still holds it as it was opened; when another
// window or program changed it meanwhile, the user chooses to reload it or to save over it.
bool TBirthSession::UpdateOpened(store::BirthStore& births, const store::BirthRecord& record) {
    try {
        SetOpened(births.Update(record, opened_));
        return true;
    } catch (const store::EStoreError& error) {
        if (error.Problem() != store::StoreProblem::Conflict) {
            throw;
        }
        switch (questions_->AskAboutConflict(QString::fromStdString(opened_.name),
                                             QString::fromStdString(error.what()))) {
            case ConflictAnswer::Reload:
                // OpenBirth asks about unsaved changes through MayClose, so the mark must be
                // cleared first. The false result then says that nothing was saved, which also
                // stops a closing that led to this save.
                modified_ = false;  // the user chose to drop the changes made here
                OpenBirth(record.id);
                return false;
            case ConflictAnswer::SaveOver:
                SetOpened(births.Update(record));
                return true;
            case ConflictAnswer::Cancel:
                break;
        }
        return false;
    }
}

bool TBirthSession::Save() {
    return SaveRecord(false);
}

bool TBirthSession::SaveAs() {
    return SaveRecord(true);
}

void TBirthSession::DeleteBirth(std::int64_t id) {
    if (id == 0) {
        return;
    }
    form_.RunCommand([&] {
        store::BirthStore& births = WritableStore();
        const store::BirthRecord birth = births.Get(id);
        if (!questions_->ConfirmDelete(QString::fromStdString(birth.name))) {
            return;
        }
        births.Remove(id);
        // Forgets the deleted birth, so the next start does not look for it.
        if (const auto settings = KalveroSettings();
            settings->value(kLastOpenedKey).toLongLong() == id) {
            settings->remove(kLastOpenedKey);
        }
        if (opened_.id == id) {
            // Only the id is cleared; the fields stay filled. A later Save therefore adds them as
            // a new birth instead of updating a removed one.
            opened_.id = 0;
            modified_ = false;
            UpdateTitle();
        }
    });
    if (dialog_ != nullptr) {
        dialog_->Refresh();
    }
}

void TBirthSession::DeleteOpenedBirth() {
    DeleteBirth(opened_.id);
}

void TBirthSession::ChooseStoreFile() {
    const QString chosen = questions_->ChooseStoreFile(QString::fromStdString(
        store_ ? store_->Path() : (storePath_ ? *storePath_ : std::string())));
    if (chosen.isEmpty()) {
        return;
    }
    storePath_ = chosen.toStdString();
    store_.reset();
    storeFailed_ = false;
    // The choice is remembered only once the file has opened. The opened id belonged to the
    // previous file, where the same number may mean another birth, so it is cleared and the next
    // Save adds a record.
    if (Store() != nullptr) {
        KalveroSettings()->setValue(kFileKey, chosen);
        opened_.id = 0;
        UpdateTitle();
    }
    if (dialog_ != nullptr) {
        dialog_->SetStore(store_.get());
    }
}

void TBirthSession::ReopenLastBirth() {
    // What the window put back at start (the remembered date style, switches and number of
    // periods) is no change to the birth: the start begins with nothing unsaved.
    modified_ = false;
    UpdateTitle();
    const std::unique_ptr<QSettings> settings = KalveroSettings();
    const std::int64_t id = settings->value(kLastOpenedKey).toLongLong();
    // A missing setting reads as id 0. Returning here keeps the births file unopened when there is
    // nothing to reopen.
    if (!settings->value(kReopenKey, true).toBool() || id <= 0) {
        return;
    }
    // Looked up first, so a birth that is no longer in the file is passed over and the window
    // stays as it is.
    if (const store::BirthStore* births = Store(); births != nullptr && births->Find(id)) {
        OpenBirth(id);
    }
}

bool TBirthSession::MayClose() {
    if (!modified_) {
        return true;
    }
    const QString name = form_.PersonName();
    switch (questions_->AskToSaveChanges(name)) {
        case SaveAnswer::Save:
            // A save that fails or is cancelled gives false, so the changes are not lost by going
            // on.
            return Save();
        case SaveAnswer::Discard:
            // The unsaved mark is left set; SetOpened clears it once another birth is in place. If
            // reading that birth fails, the edits still count as unsaved.
            return true;
        case SaveAnswer::Cancel:
            break;
    }
    return false;
}

}  // namespace kalvero::app
