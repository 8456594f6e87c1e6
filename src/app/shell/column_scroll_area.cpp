#include "app/shell/column_scroll_area.h"

#include <QEvent>
#include <QScrollBar>

namespace kalvero::app {

namespace {

// The least height of the column's view: a few rows of controls stay in sight.
constexpr int kMinimumViewHeight = 200;

}  // namespace

TColumnScrollArea::TColumnScrollArea(QWidget* column, QWidget* parent) : QScrollArea(parent) {
    setWidget(column);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    column->installEventFilter(this);
}

int TColumnScrollArea::ColumnWidth() const {
    const QWidget* column = widget();
    const int columnWidth = std::max(column->minimumSizeHint().width(), column->sizeHint().width());
    return columnWidth + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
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
