/*
 * Fills a read-only table from a chart reading, one row for each planet condition. ShowReading
 * sizes the table and sets fresh items, taking the cell texts from RowTexts, which relies on
 * DignitiesText and SectText. The column order is fixed by position alone, shared between the
 * headings and the row texts.
 */
#include "app/wheel/planets_table.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QStringList>

#include "chart/sect_roles.h"
#include "chart/zodiac_position.h"

namespace kalvero::app {

namespace {

// Must match RowTexts in order and the column count of 7 passed in the constructor; a new column
// needs a change in all three places.
const QStringList kColumns = {QStringLiteral("Planet"), QStringLiteral("Longitude"),
                              QStringLiteral("Motion"), QStringLiteral("Retrograde"),
                              QStringLiteral("House"),  QStringLiteral("Dignities"),
                              QStringLiteral("Sect")};

QString DignitiesText(const std::vector<chart::Dignity>& dignities) {
    QStringList names;
    for (const chart::Dignity dignity : dignities) {
        names << QString::fromUtf8(chart::DignityName(dignity));
    }
    return names.join(QStringLiteral(", "));
}

// A specific role takes precedence; only a planet without one is described by whether it belongs
// to the chart's sect.
QString SectText(const chart::PlanetCondition& condition) {
    if (condition.role != chart::SectRole::None) {
        return QString::fromUtf8(chart::SectRoleName(condition.role));
    }
    return condition.ofChartSect ? QStringLiteral("of the sect")
                                 : QStringLiteral("contrary to the sect");
}

// Speed is given to four decimals, so 0.98562 reads 0.9856°/day, and a planet in direct motion
// gets an empty cell.
QStringList RowTexts(const chart::PlanetCondition& condition) {
    return {QString::fromUtf8(chart::PlanetName(condition.planet)),
            QString::fromStdString(chart::SignPositionText(condition.place.longitude)),
            QString::number(condition.place.speed, 'f', 4) + QStringLiteral("\u00b0/day"),
            condition.place.retrograde ? QStringLiteral("\u211e") : QString(),
            QString::number(condition.house),
            DignitiesText(condition.dignities),
            SectText(condition)};
}

}  // namespace

PlanetsTable::PlanetsTable(QWidget* parent) : QTableWidget(0, 7, parent) {
    setAccessibleName(QStringLiteral("Planets"));
    setToolTip(QStringLiteral("The chart's seven planets"));
    // The corner button selects every row.
    if (auto* corner = findChild<QAbstractButton*>()) {
        corner->setAccessibleName(QStringLiteral("Select every planet"));
        corner->setToolTip(QStringLiteral("Select every planet"));
    }
    setHorizontalHeaderLabels(kColumns);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setStretchLastSection(true);
}

void PlanetsTable::ShowReading(const chart::ChartReading& reading) {
    setRowCount(static_cast<int>(reading.planets.size()));
    int row = 0;
    for (const chart::PlanetCondition& condition : reading.planets) {
        const QStringList texts = RowTexts(condition);
        for (int column = 0; column < texts.size(); ++column) {
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // calls do not leak.
            setItem(row, column, new QTableWidgetItem(texts[column]));
        }
        ++row;
    }
    resizeColumnsToContents();
}

void PlanetsTable::Clear() {
    // Removing the rows deletes their items but leaves the headings in place.
    setRowCount(0);
}

}  // namespace kalvero::app
