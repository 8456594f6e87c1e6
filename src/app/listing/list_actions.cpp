/*
 * Turns a list's selection into text for the clipboard and hangs the two actions on the list
 * itself. The list owns the actions, so the references their lambdas capture last as long as they
 * do.
 */
#include "app/listing/list_actions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "app/listing/list_text.h"
#include "app/listing/period_list_view.h"

namespace kalvero::app {

QString SelectedRowsText(const PeriodListView& list) {
    std::vector<int> chosen;
    for (const QModelIndex& index : list.selectionModel()->selectedRows()) {
        chosen.push_back(index.row());
    }
    // The selection model reports rows in selection order, so picking row 5 and then row 2 gives
    // 5, 2; sorting restores 2, 5.
    std::sort(chosen.begin(), chosen.end());
    QStringList lines;
    for (const std::string& line : ListText(list.periodRows(), chosen)) {
        lines.append(QString::fromStdString(line));
    }
    return lines.join('\n');
}

void CopySelectedRows(const PeriodListView& list) {
    QGuiApplication::clipboard()->setText(SelectedRowsText(list));
}

void InstallListActions(PeriodListView& list) {
    // selectAll() does nothing in single-selection mode, so Select All depends on this.
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* selectAll = new QAction(QStringLiteral("Select All"), &list);
    selectAll->setShortcut(QKeySequence::SelectAll);
    // Limits the key to the list holding the focus; with a window-wide context, two lists in one
    // window would make Ctrl+A ambiguous.
    selectAll->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(selectAll, &QAction::triggered, &list, [&list] { list.selectAll(); });
    list.addAction(selectAll);

    auto* copy = new QAction(QStringLiteral("Copy"), &list);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(copy, &QAction::triggered, &list, [&list] { CopySelectedRows(list); });
    list.addAction(copy);
}

}  // namespace kalvero::app
