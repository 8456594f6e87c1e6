#include "app/shell/column_scroll_area.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>

namespace kalvero::app {

namespace {

// The least height of the column's view: a few rows of controls stay in sight.
constexpr int kMinimumViewHeight = 200;
// The room left around a focused control scrolled into sight.
constexpr int kFocusMargin = 4;

}  // namespace

TColumnScrollArea::TColumnScrollArea(QWidget* column, QWidget* parent) : QScrollArea(parent) {
    setWidget(column);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    column->installEventFilter(this);
    // The focus never rests on a control scrolled out of sight, however it got there (Tab,
    // Shift+Tab from beside the column, a label's key, a command).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
        if (now != nullptr && widget()->isAncestorOf(now)) {
            ShowWhole(*now);
        }
    });
}

void TColumnScrollArea::ShowWhole(const QWidget& control) {
    // The whole control, not only its text cursor (as ensureWidgetVisible would), with a
    // little room around it.
    const QPoint centre = control.mapTo(widget(), control.rect().center());
    ensureVisible(centre.x(), centre.y(), control.width() / 2 + kFocusMargin,
                  control.height() / 2 + kFocusMargin);
}

int TColumnScrollArea::ColumnWidth() const {
    const QWidget* column = widget();
    return column->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() +
           2 * frameWidth();
}

QSize TColumnScrollArea::sizeHint() const {
    return {ColumnWidth(), widget()->sizeHint().height() + 2 * frameWidth()};
}

QSize TColumnScrollArea::minimumSizeHint() const {
    return {ColumnWidth(), kMinimumViewHeight};
}

bool TColumnScrollArea::eventFilter(QObject* watched, QEvent* event) {
    // Groups added to the column change the width it needs.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
    }
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace kalvero::app
