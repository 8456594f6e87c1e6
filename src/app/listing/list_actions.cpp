/*
 * Reads a list's selection as text and offers it through keys and a context menu.
 * InstallListActions only wires the two actions; Copy runs CopySelectedRows, which asks
 * SelectedRowsText for the rows when it is triggered, so the selection of that moment counts.
 */
#include "app/listing/list_actions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QStringList>

namespace kalvero::app {

QString SelectedRowsText(const QListWidget& list) {
    QStringList rows;
    // Walking the rows by number gives list order whatever the order of selection: row 3 picked
    // before row 1 still comes after it.
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem* item = list.item(row);
        if (item->isSelected()) {
            rows.append(item->text());
        }
    }
    return rows.join('\n');
}

void CopySelectedRows(const QListWidget& list) {
    QGuiApplication::clipboard()->setText(SelectedRowsText(list));
}

void InstallListActions(QListWidget& list) {
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* selectAll = new QAction(QStringLiteral("Select All"), &list);
    selectAll->setShortcut(QKeySequence::SelectAll);
    // The key acts only with the focus in this list, so two lists of one window can each have it
    // without a clash.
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
