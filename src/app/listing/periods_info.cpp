/*
 * Builds the panel with the status line, the key to the marks and the rule set line, and fills in
 * the texts handed to it. The constructor creates the three widgets once, and the setters then
 * just change text, tooltip and accessible description. The key takes its glyphs from MarksIcon,
 * so they match the list rows, and draws colour swatches for the two marks that have no glyph.
 */
#include "app/listing/periods_info.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "app/listing/mark_glyphs.h"

namespace kalvero::app {

namespace {

QLabel* IconLabel(QWidget* parent, const QPixmap& pixmap) {
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    return label;
}

QPixmap MarkPixmap(const PeriodMarks& marks) {
    // The size repeats MarksIconSize(), so the icon's pixmap is used without scaling; the two have
    // to change together.
    return MarksIcon(marks).pixmap(26, 12);
}

QPixmap SwatchPixmap(const QColor& colour) {
    QPixmap pixmap(26, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The outline drawn below reaches one pixel further right and down than the fill: columns 4 to
    // 22 and rows 1 to 11, still inside the 26 by 12 pixmap.
    painter.fillRect(QRect(4, 1, 18, 10), colour);
    painter.setPen(Qt::darkGray);
    painter.drawRect(QRect(4, 1, 18, 10));
    return pixmap;
}

// One key: the mark's picture, its short word as its name and, with the whole explanation, as
// its tooltip. The keys stand on one line, so that the lists keep the height.
void AddKey(QHBoxLayout& line, QWidget* parent, const QPixmap& pixmap, const QString& text,
            const QString& explanation) {
    QLabel* picture = IconLabel(parent, pixmap);
    // The label holds just a picture, so this name is what a screen reader can say for it.
    picture->setAccessibleName(text);
    picture->setToolTip(text + QStringLiteral(": ") + explanation);
    line.addWidget(picture);
}

// The legend belongs to the parent, and its labels and layout belong to the legend, so nothing
// here needs deleting by hand.
QWidget* BuildLegend(QWidget* parent) {
    auto* legend = new QWidget(parent);
    legend->setObjectName(QStringLiteral("MarksLegend"));
    legend->setAccessibleName(QStringLiteral("Key to the marks"));
    auto* line = new QHBoxLayout(legend);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    auto* title = new QLabel(QStringLiteral("Marks:"), legend);
    title->setToolTip(QStringLiteral("Hover over a mark to read what it means"));
    line->addWidget(title);
    // Sets the peak alone, so that each picture shows a single triangle.
    const auto peak = [](PeakMark mark) {
        PeriodMarks marks;
        marks.peak = mark;
        return marks;
    };
    PeriodMarks loosing;
    loosing.loosing = true;
    AddKey(*line, legend, MarkPixmap(peak(PeakMark::Major)), QStringLiteral("major peak"),
           QStringLiteral("The 10th sign from Fortune's sign; its rows are bold"));
    AddKey(*line, legend, MarkPixmap(peak(PeakMark::Moderate)), QStringLiteral("moderate peak"),
           QStringLiteral("The 1st or 7th sign from Fortune's sign"));
    AddKey(*line, legend, MarkPixmap(peak(PeakMark::Minor)), QStringLiteral("minor peak"),
           QStringLiteral("The 4th sign from Fortune's sign"));
    AddKey(
        *line, legend, MarkPixmap(loosing), QStringLiteral("loosing"),
        QStringLiteral("The period after a jump to the opposite sign (the loosing of the bond)"));
    // The same colour is written out in period_marking.cpp and period_rows_model.cpp; changing it
    // in one place would make the key disagree with the lists.
    AddKey(*line, legend, SwatchPixmap(QColor(255, 236, 150)), QStringLiteral("in force"),
           QStringLiteral("In force at the moment chosen in the Moment group; bold"));
    // This grey is a fixed sample, while the rows themselves take the palette's disabled text
    // colour.
    AddKey(*line, legend, SwatchPixmap(QColor(190, 190, 190)),
           QStringLiteral("after the sub-period"),
           QStringLiteral("Grey level 3 - 4 rows begin after the opened sub-period ends"));
    // The stretch takes up the spare width and keeps the keys together at the left.
    line->addStretch(1);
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
    lblRuleSet = new QLabel(this);
    lblRuleSet->setObjectName(QStringLiteral("lblRuleSet"));
    lblRuleSet->setAccessibleName(QStringLiteral("Rule set in force"));
    lblRuleSet->setWordWrap(true);
    lblRuleSet->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont small = lblRuleSet->font();
    // A font sized in pixels reports a point size of -1 and is left as it is; a 9 point font
    // becomes 8.
    if (small.pointSizeF() > 0) {
        small.setPointSizeF(small.pointSizeF() - 1.0);
    }
    lblRuleSet->setFont(small);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    column->addWidget(lblNowStatus);
    column->addWidget(MarksLegend);
    column->addWidget(lblRuleSet);
}

void PeriodsInfo::SetStatus(const QString& text) {
    // Status() hands out a reference to this copy, so a reference kept by a caller shows the new
    // text after the next call.
    status_ = text;
    lblNowStatus->setText(text);
    // The accessible name is a fixed caption, so the changing text goes into the description for
    // screen readers.
    lblNowStatus->setAccessibleDescription(text);
}

void PeriodsInfo::SetRules(const QString& text) {
    // The rules every listing follows are the rule set's tooltip: the lists keep the height.
    lblRuleSet->setToolTip(text);
}

// Shares its label with SetRules but touches other properties, so the two can be called in either
// order.
void PeriodsInfo::SetRuleSet(const QString& text) {
    lblRuleSet->setText(text);
    lblRuleSet->setAccessibleDescription(text);
}

}  // namespace kalvero::app
