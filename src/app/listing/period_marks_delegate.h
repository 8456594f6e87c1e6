#pragma once

#include <QStyledItemDelegate>

namespace kalvero::app {

// Draws a row of a list of periods: the text as the row's roles say (bold, the background of a
// period in force, grey past the sub-period's end) and, before the text of every marked period
// row, the peak's triangle and the loosing's square, each in its own place so that the rows'
// texts stay in line.
class PeriodMarksDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    explicit PeriodMarksDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Every row has one size (the list lays its rows out as of one size): the style's size of a
    // marked one-letter row, widened to the widest text of the list.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The advance of the widest row text of the list, drawn bold, in pixels.
    void SetWidestText(double width) { widestText_ = width; }

  private:
    double widestText_ = 0.0;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace kalvero::app
