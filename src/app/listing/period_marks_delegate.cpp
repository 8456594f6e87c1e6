/*
 * Paints list rows in two passes: the base class draws background and text beside an empty
 * decoration area, then paint puts the peak and loosing glyphs into that area. initStyleOption
 * reserves the area for rows with HasMarksRole, and paint asks the style for the same rectangle,
 * so glyphs and text agree on the layout. SetWidestText must be given the width before sizeHint is
 * asked for it.
 */
#include "app/listing/period_marks_delegate.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/listing/mark_glyphs.h"
#include "app/listing/period_rows_model.h"

namespace kalvero::app {

PeriodMarksDelegate::PeriodMarksDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void PeriodMarksDelegate::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(PeriodRowsModel::HasMarksRole).toBool()) {
        // Room for the marks, drawn in paint.
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationSize = MarksIconSize();
    }
}

QSize PeriodMarksDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // The row asked about may be one without marks, yet its size stands for all rows, so the
    // decoration is forced on here.
    QStyleOptionViewItem laidOut = option;
    initStyleOption(&laidOut, index);
    laidOut.features |= QStyleOptionViewItem::HasDecoration;
    laidOut.decorationSize = MarksIconSize();
    const QString letter = QStringLiteral("0");
    laidOut.text = letter;
    const QWidget* widget = laidOut.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &laidOut, QSize(), widget);
    const QFontMetricsF metrics(laidOut.font);
    // The one-letter text is already in the style's size, so just the difference is added: a
    // widest text of 300 and a letter of 7 add 293. Rounding up keeps a fraction of a pixel from
    // cutting the text.
    size.rwidth() +=
        static_cast<int>(std::ceil(std::max(0.0, widestText_ - metrics.horizontalAdvance(letter))));
    return size;
}

void PeriodMarksDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.data(PeriodRowsModel::HasMarksRole).toBool()) {
        return;
    }
    const PeriodMarks marks = MarksAt(index);
    if (marks.peak == PeakMark::None && !marks.loosing) {
        return;
    }
    // The option passed in has no decoration set up, so it is prepared again before the style is
    // asked for the rectangle.
    QStyleOptionViewItem laidOut = option;
    initStyleOption(&laidOut, index);
    const QWidget* widget = laidOut.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &laidOut, widget);
    const QSize size = MarksIconSize();
    // Centres the box vertically: in a room 20 high, a box 12 high starts 4 below the top.
    const QPointF origin(room.left(), room.top() + (room.height() - size.height()) / 2.0);
    // PaintLoosingGlyph changes pen and brush, and the same painter may go on to other rows.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(origin);
    PaintRowMarks(*painter, marks);
    painter->restore();
}

}  // namespace kalvero::app
