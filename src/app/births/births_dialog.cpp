/*
 * Shows the births that match a search text and lets the user choose one to open or delete. A
 * change of text, sort order, store or date style leads to Refresh, which queries the store,
 * refills the model, restores the choice and updates the buttons. The dialog changes no birth
 * itself: it emits the chosen id, and after a change to the store the owner must call Refresh. The
 * id, not the row, identifies the choice, since rows move with each query.
 */
#include "app/births/births_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/births/birth_summaries_model.h"
#include "store/birth_store.h"

namespace kalvero::app {

TBirthsDialog::TBirthsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("BirthsDialog"));
    setWindowTitle(QStringLiteral("Births"));
    // Must precede the connections: it creates the widgets and gives the list its model, and with
    // it the selection model connected below. Setting another model later would bring a new
    // selection model without that connection.
    BuildLayout();
    connect(EditSearch, &QLineEdit::textChanged, this, &TBirthsDialog::Refresh);
    connect(ComboSort, &QComboBox::currentIndexChanged, this, &TBirthsDialog::Refresh);
    connect(ListBirths->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TBirthsDialog::UpdateButtons);
    // Activating a row makes it rely on the current row just as the Open button does, so both
    // requests carry the same id.
    connect(ListBirths, &QListView::activated, this, [this] { emit openRequested(ChosenId()); });
    connect(btnOpen, &QPushButton::clicked, this, [this] { emit openRequested(ChosenId()); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { emit deleteRequested(ChosenId()); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // With no store and no rows yet, this leaves Open and Delete disabled.
    UpdateButtons();
}

void TBirthsDialog::BuildLayout() {
    EditSearch = new QLineEdit(this);
    EditSearch->setPlaceholderText(QStringLiteral("Search names, places, dates and notes"));
    EditSearch->setAccessibleName(QStringLiteral("Search births"));
    EditSearch->setClearButtonEnabled(true);
    ComboSort = new QComboBox(this);
    ComboSort->addItems({QStringLiteral("By name"), QStringLiteral("By last change")});
    ComboSort->setAccessibleName(QStringLiteral("Sort births"));
    births_ = new BirthSummariesModel(this);
    ListBirths = new QListView(this);
    ListBirths->setModel(births_);
    ListBirths->setUniformItemSizes(true);
    ListBirths->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBirths->setAccessibleName(QStringLiteral("Saved births"));
    lblCount = new QLabel(this);
    lblCount->setAccessibleName(QStringLiteral("Number of births shown"));
    btnOpen = new QPushButton(QStringLiteral("Open"), this);
    btnOpen->setDefault(true);
    btnDelete = new QPushButton(QStringLiteral("Delete\u2026"), this);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    // Return always opens the highlighted birth, wherever the focus went (after a delete too).
    btnDelete->setAutoDefault(false);
    btnClose->setAutoDefault(false);
    EditSearch->setToolTip(
        QStringLiteral("Shows the births whose name, place, date or notes hold this text (dates as "
                       "1946-06-14 or in any date style)"));
    ComboSort->setToolTip(QStringLiteral("Sort by name, or the most recently changed first"));
    ListBirths->setToolTip(QStringLiteral("Double click or Enter opens a birth"));
    btnOpen->setToolTip(
        QStringLiteral("Fill the window with the chosen birth and list its periods"));
    btnDelete->setToolTip(QStringLiteral("Delete the chosen birth, after asking"));
    btnClose->setToolTip(QStringLiteral("Close this list"));
    for (QPushButton* button : {btnOpen, btnDelete, btnClose}) {
        // text() returns a copy, so the ellipsis goes from the accessible name only: "Delete…" is
        // announced as "Delete" while the label keeps it.
        button->setAccessibleName(button->text().remove(QChar(0x2026)));
    }

    auto* top = new QHBoxLayout;
    top->addWidget(EditSearch, 1);
    top->addWidget(ComboSort);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblCount, 1);
    buttons->addWidget(btnOpen);
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ListBirths, 1);
    layout->addLayout(buttons);
    resize(560, 420);
}

void TBirthsDialog::SetStore(const store::BirthStore* store) {
    // The pointer is not owned and is read on every later refresh and button update, so the store
    // must outlive its use here or be replaced first, with nullptr if need be.
    store_ = store;
    Refresh();
}

void TBirthsDialog::SetDateStyle(calendar::DateStyle style) {
    style_ = style;
    Refresh();
}

void TBirthsDialog::Refresh() {
    // Taken before the model is refilled, because the reset clears the current row.
    const std::int64_t chosen = ChosenId();
    std::vector<store::BirthSummary> summaries;
    if (store_ != nullptr) {
        const store::BirthQuery query{
            EditSearch->text().toStdString(),
            ComboSort->currentIndex() == 0 ? store::SortOrder::Name : store::SortOrder::LastChange};
        summaries = store_->ListSummaries(query);
    }
    births_->ShowSummaries(std::move(summaries), style_);
    const int count = births_->rowCount();
    lblCount->setText(count == 1 ? QStringLiteral("1 birth")
                                 : QStringLiteral("%1 births").arg(count));
    // If the search no longer matches the chosen birth, or it was deleted, Choose finds no row and
    // the first row becomes current instead. An empty list leaves nothing chosen.
    Choose(chosen);
    if (!ListBirths->currentIndex().isValid() && count > 0) {
        ListBirths->setCurrentIndex(births_->index(0));
    }
    // A model reset clears the current row without a currentChanged signal, so a list that has
    // become empty would otherwise leave the buttons enabled.
    UpdateButtons();
}

std::int64_t TBirthsDialog::ChosenId() const {
    const QModelIndex current = ListBirths->currentIndex();
    return current.isValid() ? births_->IdAt(current.row()) : 0;
}

void TBirthsDialog::Choose(std::int64_t id) {
    // An id that is not in the list leaves the current row alone.
    if (const int row = births_->RowOf(id); row >= 0) {
        ListBirths->setCurrentIndex(births_->index(row));
    }
}

void TBirthsDialog::UpdateButtons() {
    const bool chosen = ChosenId() != 0;
    btnOpen->setEnabled(chosen);
    // Opening only reads, so it stays possible with a read-only store; deleting does not.
    btnDelete->setEnabled(chosen && store_ != nullptr && !store_->ReadOnly());
}

}  // namespace kalvero::app
