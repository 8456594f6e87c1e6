/*
 * Writes period marks onto the items of a QListWidget and reads them back. ApplyPeriodMarks works
 * out the fonts, palette and icon cache once and passes them to ShowMarks for each row; ShowMarks
 * sets the visible properties and also stores the marks as one integer under kMarksRole.
 * MarksOfRow decodes that integer, so the marks need no store beside the list. ClearPeriodMarks
 * has to undo each property that ShowMarks sets.
 */
#include "app/listing/period_marking.h"

#include <QBrush>
#include <QFont>
#include <QIcon>
#include <QListWidget>
#include <QPalette>
#include <array>

#include "app/listing/listing_marks.h"
#include "app/listing/mark_glyphs.h"

namespace kalvero::app {

namespace {

constexpr int kMarksRole = Qt::UserRole + 1;

// Bits 0 and 1 hold the peak, then come loosing (4), beyondSubPeriod (8) and active (16). A row
// that is loosing and active adds 4 + 16 = 20 to its peak value. Decode must mirror this layout,
// and a peak value above 3 would spill into the loosing bit.
int Encode(const PeriodMarks& marks) {
    return static_cast<int>(marks.peak) | (marks.loosing ? 4 : 0) |
           (marks.beyondSubPeriod ? 8 : 0) | (marks.active ? 16 : 0);
}

PeriodMarks Decode(int bits) {
    PeriodMarks marks;
    marks.peak = static_cast<PeakMark>(bits & 3);
    marks.loosing = (bits & 4) != 0;
    marks.beyondSubPeriod = (bits & 8) != 0;
    marks.active = (bits & 16) != 0;
    return marks;
}

// The icons of the peak and loosing combinations, drawn once per call.
class IconSet {
  public:
    const QIcon& For(const PeriodMarks& marks) {
        // The mask keeps the peak and loosing bits, giving an index from 0 to 7, so rows that
        // differ just in the other two marks share an icon. A blank icon is not null either, so it
        // too is drawn once.
        const auto index = static_cast<std::size_t>(Encode(marks) & 7);
        if (icons_.at(index).isNull()) {
            PeriodMarks drawn;
            drawn.peak = marks.peak;
            drawn.loosing = marks.loosing;
            icons_.at(index) = MarksIcon(drawn);
        }
        return icons_.at(index);
    }

  private:
    std::array<QIcon, 8> icons_;
};

void ShowMarks(QListWidgetItem& item, const PeriodMarks& marks, const QFont& plain,
               const QFont& bold, IconSet& icons, const QPalette& palette) {
    item.setData(kMarksRole, Encode(marks));
    item.setIcon(icons.For(marks));
    item.setFont(IsBold(marks) ? bold : plain);
    // The empty brush removes the colour an earlier marking may have left; the foreground below
    // works the same way.
    item.setBackground(marks.active ? QBrush(QColor(255, 236, 150)) : QBrush());
    item.setForeground(marks.beyondSubPeriod
                           ? QBrush(palette.color(QPalette::Disabled, QPalette::Text))
                           : QBrush());
    const QString words = MarksText(marks);
    item.setToolTip(words);
    item.setData(Qt::AccessibleDescriptionRole, words);
}

}  // namespace

void ApplyPeriodMarks(QListWidget& list, int firstRow, const std::vector<PeriodMarks>& marks) {
    const QFont plain = list.font();
    QFont bold = plain;
    bold.setBold(true);
    IconSet icons;
    const QPalette palette = list.palette();
    const int count = list.count();
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const int row = firstRow + static_cast<int>(k);
        // With 10 rows, firstRow 3 and 9 marks, entries 0 to 6 land on rows 3 to 9 and the last
        // two are skipped.
        if (row < 0 || row >= count) {
            continue;
        }
        ShowMarks(*list.item(row), marks[k], plain, bold, icons, palette);
    }
}

void ClearPeriodMarks(QListWidget& list) {
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem& item = *list.item(row);
        item.setData(kMarksRole, QVariant());
        item.setIcon(QIcon());
        item.setFont(list.font());
        item.setBackground(QBrush());
        item.setForeground(QBrush());
        item.setToolTip(QString());
        item.setData(Qt::AccessibleDescriptionRole, QVariant());
    }
}

PeriodMarks MarksOfRow(const QListWidgetItem& item) {
    const QVariant bits = item.data(kMarksRole);
    return bits.isValid() ? Decode(bits.toInt()) : PeriodMarks{};
}

}  // namespace kalvero::app
