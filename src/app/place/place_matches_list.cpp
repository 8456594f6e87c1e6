/*
 * Keeps a list widget at a fixed height of five text lines, refills it from the start, and hands
 * wheel turns on while it lacks the focus.
 */
#include "app/place/place_matches_list.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace kalvero::app {

namespace {

// Rows shown without scrolling.
constexpr int kRowsShown = 5;

}  // namespace

PlaceMatchesList::PlaceMatchesList(QWidget* parent) : QListWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Measured once, with the font in use at construction.
    setFixedHeight(sizeHint().height());
}

void PlaceMatchesList::ShowTexts(const QStringList& texts) {
    clear();
    for (const QString& text : texts) {
        auto* item = new QListWidgetItem(text, this);
        item->setToolTip(text);
    }
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

QSize PlaceMatchesList::sizeHint() const {
    const int frame = 2 * frameWidth();
    // With a font height of 16 and a frame of 1, the hint is 5 * 16 + 2 = 82 pixels high.
    const int rows = kRowsShown * fontMetrics().height();
    return {QListWidget::sizeHint().width(), rows + frame};
}

void PlaceMatchesList::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();  // passed on to the scrolling column
        return;
    }
    QListWidget::wheelEvent(event);
}

}  // namespace kalvero::app
