/*
 * Listens to a label and its parent, and on each relevant event sets the label's minimum height
 * from its height for the present width.
 */
#include "app/shell/wrapped_height.h"

#include <QEvent>
#include <QLabel>

namespace kalvero::app {

WrappedHeight::WrappedHeight(QLabel& label) : QObject(&label), label_(label) {
    label.installEventFilter(this);
    // A new text asks the parent's layout again, without resizing the label.
    if (QWidget* parent = label.parentWidget()) {
        parent->installEventFilter(this);
    }
}

bool WrappedHeight::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == &label_ && event->type() == QEvent::Resize) ||
        (watched == label_.parentWidget() && event->type() == QEvent::LayoutRequest)) {
        Keep();
    }
    return QObject::eventFilter(watched, event);
}

void WrappedHeight::Keep() {
    // With no width yet or no text, the minimum drops to 0 so an old height does not linger.
    if (label_.width() <= 0 || label_.text().isEmpty()) {
        label_.setMinimumHeight(0);
        return;
    }
    const int needed = label_.heightForWidth(label_.width());
    // A new minimum brings another layout request; an unchanged height then ends the round.
    if (needed > 0 && needed != label_.minimumHeight()) {
        label_.setMinimumHeight(needed);
    }
}

}  // namespace kalvero::app
