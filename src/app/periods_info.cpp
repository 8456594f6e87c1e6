/*
 * Builds a panel with the status of the periods in force, a key to the marks, and the rules line,
 * stacked in one column. The constructor creates the labels and the legend once; after that
 * SetStatus and SetRules replace only the labels' text, while the legend stays fixed. The widgets
 * are children of the panel, so Qt deletes them with it.
 */
#include "app/periods_info.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "app/mark_glyphs.h"

namespace kalvero::app {

namespace {

QLabel* IconLabel(QWidget* parent, const QPixmap& pixmap) {
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    return label;
}

// 26 by 12 is also the size SwatchPixmap uses, so the key's icons take equal room.
QPixmap MarkPixmap(const PeriodMarks& marks) {
    return MarksIcon(marks).pixmap(26, 12);
}

QPixmap SwatchPixmap(const QColor& colour) {
    QPixmap pixmap(26, 12);
    // A new QPixmap holds undefined pixels, so the border around the swatch has to be cleared
    // first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(4, 1, 18, 10), colour);
    painter.setPen(Qt::darkGray);
    painter.drawRect(QRect(4, 1, 18, 10));
    return pixmap;
}

void AddKey(QHBoxLayout& row, QWidget* parent, const QPixmap& pixmap, const QString& text) {
    row.addWidget(IconLabel(parent, pixmap));
    row.addWidget(new QLabel(text, parent));
    row.addSpacing(8);
}

// Returns a widget owned by parent, with the peaks on the first line and the other marks on the
// second.
QWidget* BuildLegend(QWidget* parent) {
    auto* legend = new QWidget(parent);
    legend->setObjectName(QStringLiteral("MarksLegend"));
    legend->setAccessibleName(QStringLiteral("Key to the marks"));
    auto* rows = new QVBoxLayout(legend);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto* peaks = new QHBoxLayout;
    auto* others = new QHBoxLayout;
    // Sets just the peak, so that an icon in the key shows one mark on its own.
    const auto peak = [](PeakMark mark) {
        PeriodMarks marks;
        marks.peak = mark;
        return marks;
    };
    PeriodMarks loosing;
    loosing.loosing = true;
    AddKey(*peaks, legend, MarkPixmap(peak(PeakMark::Major)),
           QStringLiteral("major peak (10th from Fortune, bold)"));
    AddKey(*peaks, legend, MarkPixmap(peak(PeakMark::Moderate)),
           QStringLiteral("moderate peak (1st, 7th)"));
    AddKey(*peaks, legend, MarkPixmap(peak(PeakMark::Minor)), QStringLiteral("minor peak (4th)"));
    AddKey(*others, legend, MarkPixmap(loosing), QStringLiteral("loosing of the bond"));
    // The same colour that PaintBlock fills behind rows in force in the PDF report; change both
    // together to keep the key true for the two.
    AddKey(*others, legend, SwatchPixmap(QColor(255, 236, 150)),
           QStringLiteral("in force at the moment"));
    AddKey(*others, legend, SwatchPixmap(QColor(190, 190, 190)),
           QStringLiteral("grey: begins after the opened sub-period"));
    // The stretch takes up the spare width, which keeps the entries together at the left.
    peaks->addStretch(1);
    others->addStretch(1);
    rows->addLayout(peaks);
    rows->addLayout(others);
    return legend;
}

}  // namespace

PeriodsInfo::PeriodsInfo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PeriodsInfo"));
    lblNowStatus = new QLabel(this);
    lblNowStatus->setObjectName(QStringLiteral("lblNowStatus"));
    lblNowStatus->setAccessibleName(QStringLiteral("Periods in force"));
    lblNowStatus->setWordWrap(true);
    lblNowStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MarksLegend = BuildLegend(this);
    lblRules = new QLabel(this);
    lblRules->setObjectName(QStringLiteral("lblRules"));
    lblRules->setAccessibleName(QStringLiteral("Rules in force"));
    lblRules->setWordWrap(true);
    QFont small = lblRules->font();
    // pointSizeF is -1 for a font sized in pixels, and such a font keeps its size; a 9 point font
    // becomes 8.
    if (small.pointSizeF() > 0) {
        small.setPointSizeF(small.pointSizeF() - 1.0);
    }
    lblRules->setFont(small);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    column->addWidget(lblNowStatus);
    column->addWidget(MarksLegend);
    column->addWidget(lblRules);
}

void PeriodsInfo::SetStatus(const QString& text) {
    lblNowStatus->setText(text);
    // The accessible name stays "Periods in force", so the changing text is given to assistive
    // tools as the description.
    lblNowStatus->setAccessibleDescription(text);
}

void PeriodsInfo::SetRules(const QString& text) {
    lblRules->setText(text);
}

}  // namespace kalvero::app
