#include "app/listing/list_actions.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QStringList>
#include <algorithm>

namespace kalvero::app {

QString SelectedRowsText(const QAbstractItemView& list) {
    QModelIndexList selected = list.selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList rows;
    rows.reserve(selected.size());
    for (const QModelIndex& index : selected) {
        rows.append(index.data(Qt::DisplayRole).toString());
    }
    return rows.join('\n');
}

void CopySelectedRows(const QAbstractItemView& list) {
    QGuiApplication::clipboard()->setText(SelectedRowsText(list));
}

void InstallListActions(QAbstractItemView& list) {
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* selectAll = new QAction(QStringLiteral("Select All"), &list);
    selectAll->setShortcut(QKeySequence::SelectAll);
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
