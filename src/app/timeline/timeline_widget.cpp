/*
 * Holds a timeline model and the index of the chosen general period, and turns mouse and key input
 * into a new choice or an activation signal. To find the block under a point, it takes the band
 * from the layout, lays a scale across that band to turn x into a day, and looks the day up among
 * the periods. The screen and the saved image share one drawing routine. A change of model or
 * choice also rewrites the accessible description and asks for a repaint.
 */
#include "app/timeline/timeline_widget.h"

#include <QAction>
#include <QBuffer>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>
#include <cmath>

#include "app/listing/mark_glyphs.h"
#include "app/output/file_write_error.h"
#include "app/timeline/timeline_scale.h"

namespace kalvero::app {

namespace {

QString PeriodTooltip(const TimelinePeriod& period, const QString& level) {
    // The four texts go in with one arg call, so a percent sign inside one of them is not taken
    // for a place marker.
    QString text = QStringLiteral("%1 (%2)\n%3 to %4")
                       .arg(period.signName, level, period.beginsText, period.endsText);
    if (period.marks.peak != PeakMark::None) {
        text += QLatin1Char('\n') + PeakText(period.marks.peak);
    }
    if (period.marks.loosing) {
        text += QStringLiteral("\nloosing of the bond");
    }
    if (period.marks.active) {
        text += QStringLiteral("\nin force at the chosen moment");
    }
    return text;
}

// An empty model must give -1, since the hit tests and the description index the general periods
// with a choice of 0 or more.
int ChosenAtStart(const TimelineModel& model) {
    if (model.empty()) {
        return -1;
    }
    if (model.hasToday) {
        const int holding = GeneralIndexAt(model.generals, model.today);
        if (holding >= 0) {
            return holding;
        }
    }
    return 0;
}

}  // namespace

TimelineWidget::TimelineWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TimelinePeriods"));
    setAccessibleName(QStringLiteral("Timeline"));
    setToolTip(QString());
    // Without tracking, move events arrive only while a button is held, and hovering would choose
    // nothing.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The fixed vertical policy ties the height to sizeHint, which grows with the number of lanes.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    saveImageAction_ = new QAction(QStringLiteral("Save Timeline Image\u2026"), this);
    saveImageAction_->setObjectName(QStringLiteral("actSaveTimelineImage"));
    addAction(saveImageAction_);
    // With this policy Qt builds the context menu from the widget's actions, so adding the action
    // above is enough.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    UpdateAccessibleDescription();
}

void TimelineWidget::SetModel(TimelineModel model) {
    // Read before the model is replaced: the size hints depend on the lane count alone, so the
    // parent's layout is told only when that count differs.
    const std::size_t lanesBefore = model_.lanes.size();
    model_ = std::move(model);
    // The old index belongs to the old model, so it is replaced before the description uses it to
    // look up a period.
    chosen_ = ChosenAtStart(model_);
    UpdateAccessibleDescription();
    if (model_.lanes.size() != lanesBefore) {
        updateGeometry();
    }
    update();
}

TimelineLayout TimelineWidget::Layout() const {
    return TimelineLayout(size(), static_cast<int>(model_.lanes.size()));
}

void TimelineWidget::Clear() {
    SetModel({});
}

void TimelineWidget::ChooseGeneral(int index) {
    // Requests outside the range are ignored, not clamped, which lets the key handler pass -1 or
    // the size without checking. Asking for the present choice also ends here, so moving the
    // pointer within one block causes no repaint.
    if (index < 0 || index >= static_cast<int>(model_.generals.size()) || index == chosen_) {
        return;
    }
    chosen_ = index;
    UpdateAccessibleDescription();
    update();
}

QRectF TimelineWidget::GeneralBand() const {
    return TimelineLayout(size()).generalBand;
}

QRectF TimelineWidget::SubBand() const {
    return TimelineLayout(size()).subBand;
}

// The middle of the block in widget coordinates: one drawn from x 100 to 180 gives 140. An index
// outside the general periods makes at() throw std::out_of_range.
QPointF TimelineWidget::GeneralBlockCentre(int index) const {
    const QRectF band = GeneralBand();
    const TimelineScale scale(model_.first(), model_.last(), band.left(), band.right());
    const TimelinePeriod& period = model_.generals.at(static_cast<std::size_t>(index)).period;
    return {(scale.XOf(period.begins) + scale.XOf(period.ends)) / 2.0, band.center().y()};
}

QPointF TimelineWidget::SubBlockCentre(int index) const {
    const QRectF band = SubBand();
    const TimelinePeriod& general = model_.generals.at(static_cast<std::size_t>(chosen_)).period;
    // The scale covers the chosen general period alone, so its sub-periods spread over the whole
    // band. With no choice, -1 becomes a huge index and at() above throws.
    const TimelineScale scale(general.begins, general.ends, band.left(), band.right());
    const TimelinePeriod& sub = model_.generals.at(static_cast<std::size_t>(chosen_))
                                    .subs.at(static_cast<std::size_t>(index));
    return {(scale.XOf(sub.begins) + scale.XOf(sub.ends)) / 2.0, band.center().y()};
}

QRectF TimelineWidget::LaneBand(int lane) const {
    return Layout().laneBands.at(static_cast<std::size_t>(lane));
}

QPointF TimelineWidget::LaneBlockCentre(int lane, int index) const {
    const QRectF band = LaneBand(lane);
    // Lanes are measured over the general periods' span, not their own first and last days, so all
    // of them share one time axis.
    const TimelineScale scale(model_.first(), model_.last(), band.left(), band.right());
    const TimelinePeriod& period =
        model_.lanes.at(static_cast<std::size_t>(lane)).periods.at(static_cast<std::size_t>(index));
    return {(scale.XOf(period.begins) + scale.XOf(period.ends)) / 2.0, band.center().y()};
}

QString TimelineWidget::LaneTooltipAt(QPointF point) const {
    const TimelineLayout layout = Layout();
    for (std::size_t lane = 0; lane < layout.laneBands.size(); ++lane) {
        const QRectF& band = layout.laneBands[lane];
        if (!band.contains(point)) {
            continue;
        }
        const TimelineScale scale(model_.first(), model_.last(), band.left(), band.right());
        const std::vector<TimelinePeriod>& periods = model_.lanes[lane].periods;
        // A point inside the band can still miss, as a lane need not have a period on every day of
        // the axis.
        const int index = PeriodIndexAt(periods, scale.DayAt(point.x()));
        if (index >= 0) {
            return PeriodTooltip(periods[static_cast<std::size_t>(index)],
                                 model_.lanes[lane].title + QStringLiteral(" L1"));
        }
    }
    return {};
}

int TimelineWidget::GeneralIndexAtPoint(QPointF point) const {
    const QRectF band = GeneralBand();
    // An empty model has 0 for both its first and last day, so it is turned away before a scale is
    // made from a span of no length.
    if (model_.empty() || !band.contains(point)) {
        return -1;
    }
    const TimelineScale scale(model_.first(), model_.last(), band.left(), band.right());
    return GeneralIndexAt(model_.generals, scale.DayAt(point.x()));
}

int TimelineWidget::SubIndexAtPoint(QPointF point) const {
    const QRectF band = SubBand();
    // The choice is tested first because the lookup below relies on it.
    if (chosen_ < 0 || !band.contains(point)) {
        return -1;
    }
    const TimelineGeneral& general = model_.generals.at(static_cast<std::size_t>(chosen_));
    const TimelineScale scale(general.period.begins, general.period.ends, band.left(),
                              band.right());
    return PeriodIndexAt(general.subs, scale.DayAt(point.x()));
}

// Tries the general band, then the sub-periods, then the lanes; a -1 from one lets the next have
// its turn.
QString TimelineWidget::TooltipAt(QPointF point) const {
    const int general = GeneralIndexAtPoint(point);
    if (general >= 0) {
        return PeriodTooltip(model_.generals[static_cast<std::size_t>(general)].period,
                             QStringLiteral("L1"));
    }
    const int sub = SubIndexAtPoint(point);
    if (sub >= 0) {
        const TimelineGeneral& parent = model_.generals[static_cast<std::size_t>(chosen_)];
        return PeriodTooltip(parent.subs[static_cast<std::size_t>(sub)], QStringLiteral("L2")) +
               QStringLiteral("\nClick to open its level 3 and 4 periods");
    }
    return LaneTooltipAt(point);
}

void TimelineWidget::Render(QPainter& painter, QSize size) const {
    PaintTimeline(painter, size, model_, chosen_);
}

QImage TimelineWidget::ToImage(const QStringList& caption) const {
    const qreal scale = devicePixelRatioF();
    const QFontMetricsF metrics(font());
    constexpr double kMargin = 6.0;
    // Two caption lines with a spacing of 15 need 2 * 15 + 2 * 6 = 42 more pixels. Rounding up
    // keeps a fractional spacing from cutting the last line, and without a caption no margin is
    // added.
    const int captionHeight =
        caption.isEmpty()
            ? 0
            : static_cast<int>(std::ceil(metrics.lineSpacing() * caption.size() + 2 * kMargin));
    const QSize whole(width(), height() + captionHeight);
    // The image is allocated in device pixels but drawn in widget coordinates: at a ratio of 2, a
    // whole of 400 x 200 becomes 800 x 400 and the drawing code stays the same.
    QImage image(whole * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont bold = font();
    bold.setBold(true);
    painter.setPen(Qt::black);
    for (qsizetype line = 0; line < caption.size(); ++line) {
        painter.setFont(line == 0 ? bold : font());
        painter.drawText(QRectF(kMargin, kMargin + metrics.lineSpacing() * line,
                                width() - 2 * kMargin, metrics.lineSpacing()),
                         Qt::AlignLeft | Qt::AlignVCenter, caption[line]);
    }
    // Moves the origin below the caption, since the painting starts at the painter's origin. The
    // font is set again because a one-line caption leaves the bold one in place.
    painter.translate(0.0, captionHeight);
    painter.setFont(font());
    Render(painter, size());
    return image;
}

void TimelineWidget::SaveImage(const QString& path, const QStringList& caption) const {
    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is made in memory first, so a failed encoding throws before anything is written to
    // the path.
    if (!ToImage(caption).save(&buffer, "PNG")) {
        throw EFileWrite("The timeline's image could not be made");
    }
    WriteWholeFile(path, content);
}

QSize TimelineWidget::sizeHint() const {
    return {420, TimelineLayout::HeightFor(static_cast<int>(model_.lanes.size()))};
}

QSize TimelineWidget::minimumSizeHint() const {
    // Only the width may shrink below the size hint; the height is the same in both, so every lane
    // keeps its room.
    return {240, TimelineLayout::HeightFor(static_cast<int>(model_.lanes.size()))};
}

bool TimelineWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = TooltipAt(help->pos());
        if (text.isEmpty()) {
            // Takes away a tip still showing from the block the pointer has just left.
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}

void TimelineWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Render(painter, size());
}

void TimelineWidget::mouseMoveEvent(QMouseEvent* event) {
    const int general = GeneralIndexAtPoint(event->position());
    // Outside the general blocks the choice stays as it is, so the pointer can travel down to the
    // sub-periods without changing them on the way.
    if (general >= 0) {
        ChooseGeneral(general);
    }
    QWidget::mouseMoveEvent(event);
}

void TimelineWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int general = GeneralIndexAtPoint(event->position());
    if (general >= 0) {
        ChooseGeneral(general);
        // A press on a general block only chooses it; opening one takes Enter.
        return;
    }
    const int sub = SubIndexAtPoint(event->position());
    if (sub >= 0) {
        // The first sub-period carries the list position of its general row, so clicking it opens
        // the same row as Enter does.
        emit periodActivated(model_.generals[static_cast<std::size_t>(chosen_)]
                                 .subs[static_cast<std::size_t>(sub)]
                                 .listPosition);
    }
}

void TimelineWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            ChooseGeneral(chosen_ - 1);
            return;
        case Qt::Key_Right:
            ChooseGeneral(chosen_ + 1);
            return;
        case Qt::Key_Home:
            ChooseGeneral(0);
            return;
        case Qt::Key_End:
            // On an empty model this asks for -1, which is ignored like a step past either end.
            ChooseGeneral(static_cast<int>(model_.generals.size()) - 1);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (chosen_ >= 0) {
                emit periodActivated(
                    model_.generals[static_cast<std::size_t>(chosen_)].period.listPosition);
            }
            return;
        default:
            // Other keys go to the base class, which ignores them so that the parent can handle
            // them.
            QWidget::keyPressEvent(event);
    }
}

void TimelineWidget::UpdateAccessibleDescription() {
    if (chosen_ < 0) {
        setAccessibleDescription(QStringLiteral("No periods listed"));
        return;
    }
    const TimelinePeriod& general = model_.generals[static_cast<std::size_t>(chosen_)].period;
    setAccessibleDescription(QStringLiteral("%1 general period, %2 to %3; Left and Right choose "
                                            "another, Enter opens it")
                                 .arg(general.signName, general.beginsText, general.endsText));
}

}  // namespace kalvero::app
