/*
 * Builds the view of time lords in force and changes to come, and fills it from a model of
 * finished texts. SetModel rewrites the heading and both tables in full, so rows from an earlier
 * model do not linger. The lots menu works in two directions: a user's click is announced through
 * lotToggled, while ShowChosenLots sets the check marks silently. The menu actions carry their lot
 * as data, which ties the two directions together.
 */
#include "app/timelords/time_lords_widget.h"

#include <QAbstractButton>
#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kalvero::app {

namespace {

// The table starts without rows, and its column count comes from the headers, so the rows given to
// Fill need as many cells in the same order.
QTableWidget* MakeTable(const QStringList& headers, const char* name, const QString& title,
                        QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(title);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    table->setToolTip(title);
    // The corner button selects every row.
    if (auto* corner = table->findChild<QAbstractButton*>()) {
        corner->setAccessibleName(QStringLiteral("Select every row"));
        corner->setToolTip(QStringLiteral("Select every row"));
    }
    return table;
}

// Setting the row count first drops surplus rows with their items and makes room for new ones. The
// table owns each item passed to setItem and deletes the one it replaces. An empty list leaves
// only the headers.
void Fill(QTableWidget& table, const std::vector<QStringList>& rows) {
    table.setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const QStringList& cells = rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < cells.size(); ++column) {
            table.setItem(row, column, new QTableWidgetItem(cells[column]));
        }
    }
    // Comes last because the widths are measured from the cells; the last column still stretches
    // over the space left.
    table.resizeColumnsToContents();
}

}  // namespace

TimeLordsWidget::TimeLordsWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TimeLordsView"));
    setAccessibleName(QStringLiteral("Time lords"));
    lblTimeLordsHeading = new QLabel(this);
    lblTimeLordsHeading->setObjectName(QStringLiteral("lblTimeLordsHeading"));
    lblTimeLordsHeading->setAccessibleName(QStringLiteral("Time lords moment"));
    lblTimeLordsHeading->setWordWrap(true);
    btnTimeLordsLots = new QToolButton(this);
    btnTimeLordsLots->setObjectName(QStringLiteral("btnTimeLordsLots"));
    btnTimeLordsLots->setText(QStringLiteral("Lots"));
    btnTimeLordsLots->setAccessibleName(QStringLiteral("Lots released"));
    btnTimeLordsLots->setToolTip(
        QStringLiteral("The lots whose releasing the time lords and the timeline show"));
    // The button has no action of its own, so a press opens the menu at once.
    btnTimeLordsLots->setPopupMode(QToolButton::InstantPopup);
    // setMenu() does not take ownership, so the button is made the parent here to delete the menu
    // with it.
    menuTimeLordsLots = new QMenu(btnTimeLordsLots);
    menuTimeLordsLots->setObjectName(QStringLiteral("menuTimeLordsLots"));
    menuTimeLordsLots->setAccessibleName(QStringLiteral("Lots released"));
    for (const chart::Lot lot : chart::kAllLots) {
        QAction* action = menuTimeLordsLots->addAction(QString::fromUtf8(chart::LotTitle(lot)));
        action->setCheckable(true);
        // Read back in ShowChosenLots to find which lot an action stands for.
        action->setData(static_cast<int>(lot));
        // triggered fires on a user's click but not on setChecked(), unlike toggled, so showing
        // the document's lots does not look like a choice. The action has already changed its own
        // check mark by then; ShowChosenLots sets it back if the document keeps the lot.
        connect(action, &QAction::triggered, this,
                [this, lot](bool checked) { emit lotToggled(lot, checked); });
    }
    btnTimeLordsLots->setMenu(menuTimeLordsLots);
    tblTimeLordsInForce =
        MakeTable({QStringLiteral("Time lord"), QStringLiteral("Ruler"), QStringLiteral("From"),
                   QStringLiteral("Until"), QStringLiteral("Marks")},
                  "tblTimeLordsInForce", QStringLiteral("Time lords in force"), this);
    lblTimeLordsNext = new QLabel(QStringLiteral("Next changes"), this);
    lblTimeLordsNext->setObjectName(QStringLiteral("lblTimeLordsNext"));
    lblTimeLordsNext->setAccessibleName(QStringLiteral("Next changes"));
    tblTimeLordsNext =
        MakeTable({QStringLiteral("When"), QStringLiteral("Time lord"), QStringLiteral("From"),
                   QStringLiteral("To"), QStringLiteral("Marks")},
                  "tblTimeLordsNext", QStringLiteral("Next changes of the time lords"), this);
    // The heading takes the spare width and the button keeps its own. Below, the tables share the
    // spare height 3 to 2, so 500 pixels would split into 300 and 200.
    auto* top = new QHBoxLayout;
    top->addWidget(lblTimeLordsHeading, 1);
    top->addWidget(btnTimeLordsLots);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->addLayout(top);
    column->addWidget(tblTimeLordsInForce, 3);
    column->addWidget(lblTimeLordsNext);
    column->addWidget(tblTimeLordsNext, 2);
}

void TimeLordsWidget::SetModel(const TimeLordsModel& model) {
    // A message takes the heading's place whenever there is one, even if the model also has a
    // heading.
    lblTimeLordsHeading->setText(model.message.isEmpty() ? model.heading : model.message);
    std::vector<QStringList> inForce;
    for (const TimeLordRow& row : model.inForce) {
        inForce.push_back({row.what, row.ruler, row.begins, row.ends, row.marks});
    }
    Fill(*tblTimeLordsInForce, inForce);
    std::vector<QStringList> next;
    for (const TimeLordChangeRow& row : model.next) {
        next.push_back({row.when, row.what, row.from, row.to, row.marks});
    }
    Fill(*tblTimeLordsNext, next);
}

// Sets every action, checked or not, so the menu ends up equal to the list whatever it showed
// before. The order of the list and any duplicates in it do not matter.
void TimeLordsWidget::ShowChosenLots(const std::vector<chart::Lot>& lots) {
    for (QAction* action : menuTimeLordsLots->actions()) {
        const auto lot = static_cast<chart::Lot>(action->data().toInt());
        // Holds back the action's signals for this pass of the loop only; they are restored when
        // the blocker goes out of scope.
        const QSignalBlocker blocker(action);
        action->setChecked(std::find(lots.begin(), lots.end(), lot) != lots.end());
    }
}

}  // namespace kalvero::app
