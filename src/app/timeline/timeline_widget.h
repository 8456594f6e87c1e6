#pragma once

#include <QImage>
#include <QWidget>

#include "app/timeline/timeline_model.h"
#include "app/timeline/timeline_painter.h"

class QAction;
class QPainter;

namespace kalvero::app {

// The periods along the years: the general periods as a band of coloured blocks from the
// birth at the left, and under it the sub-periods of the general period under the pointer
// (or chosen with Left and Right), then a lane for each lot released beside the listing. Peaks
// carry a triangle, a period after the loosing of the bond a hatching, the periods in force a
// frame, and today a red line. Hovering a block shows its sign and dates; clicking a sub-period (or
// Enter on the chosen general period) asks the window to open it as a double click on its row
// would.
class TimelineWidget : public QWidget {
    Q_OBJECT

  public:
    explicit TimelineWidget(QWidget* parent = nullptr);

    // Shows a new listing; the general period holding today (else the first) is chosen.
    void SetModel(TimelineModel model);
    void Clear();
    const TimelineModel& Model() const { return model_; }

    // The general period whose sub-periods the lower band shows, -1 when there is none.
    int ChosenGeneral() const { return chosen_; }
    void ChooseGeneral(int index);

    // Where the blocks lie in the widget, for the mouse and for tests.
    QRectF GeneralBand() const;
    QRectF SubBand() const;
    QPointF GeneralBlockCentre(int index) const;
    QPointF SubBlockCentre(int index) const;
    QRectF LaneBand(int lane) const;
    QPointF LaneBlockCentre(int lane, int index) const;

    // The tooltip of the block at a point: sign, level, dates and marks; empty elsewhere.
    QString TooltipAt(QPointF point) const;

    // Draws the whole timeline at the given size, as on screen.
    void Render(QPainter& painter, QSize size) const;
    // The timeline as on screen, under the caption's lines when there are some (the first in
    // bold: the person's name, then the birth data), on white.
    QImage ToImage(const QStringList& caption = {}) const;

    // Writes the timeline (with its caption) as a PNG file. Throws EFileWrite when it cannot; a
    // file already at the path is only replaced by a complete image.
    void SaveImage(const QString& path, const QStringList& caption = {}) const;

    // "Save Timeline Image…" in the widget's context menu; the window decides where to save.
    QAction* saveImageAction() const { return saveImageAction_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // A sub-period (or a general period by Enter) chosen: the general list's row to open.
    void periodActivated(int listPosition);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int GeneralIndexAtPoint(QPointF point) const;
    int SubIndexAtPoint(QPointF point) const;
    QString LaneTooltipAt(QPointF point) const;
    TimelineLayout Layout() const;
    void UpdateAccessibleDescription();

    TimelineModel model_;
    int chosen_ = -1;
    QAction* saveImageAction_ = nullptr;
};

}  // namespace kalvero::app
