/*
 * Flattens a stack of time lords into rows of text, one set for the periods in force and one for
 * the coming changes. The periods in force run in a fixed order: each lot's releasing by level,
 * the profection year and month, then the firdaria. Cells with nothing to show are empty strings.
 * When there is no stack to show, a model holding just a message takes its place.
 */
#include "app/timelords/time_lords_model.h"

#include <string>

#include "calendar/date.h"
#include "chart/lot_names.h"
#include "periods/moment_text.h"
#include "periods/row_format.h"
#include "timelords/change_text.h"

namespace kalvero::app {

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// "6/1/2030 12:00": the date in the style and the time of day on the 24-hour clock, as every
// time beside the lists.
QString WhenText(double julianDay, calendar::DateStyle style) {
    return Text(periods::StyledMomentText(julianDay, style));
}

QString SignAndLord(std::int32_t sign, timelords::Lord lord) {
    return Text(timelords::SignName(sign) + " (" + std::string(timelords::LordName(lord)) + ")");
}

// Adds one row for each level, with the levels counted from 1: index 1 of a lot titled Spirit
// reads "Spirit L2". The peaks are read by the same index, so there must be at least one for each
// level.
void AddReleasing(const timelords::LotReleasing& releasing, calendar::DateStyle style,
                  std::vector<TimeLordRow>& rows) {
    const QString lot = QString::fromUtf8(chart::LotTitle(releasing.lot));
    for (std::size_t level = 0; level < releasing.periods.levels.size(); ++level) {
        const periods::ActivePeriod& period = releasing.periods.levels[level];
        rows.push_back({QStringLiteral("%1 L%2").arg(lot).arg(level + 1),
                        Text(timelords::SignName(period.sign)), WhenText(period.begins, style),
                        WhenText(period.ends, style),
                        Text(timelords::MarksWords(releasing.peaks[level], period.loosing))});
    }
}

}  // namespace

TimeLordsModel TimeLordsModelOf(const timelords::TimeLordStack& stack, calendar::DateStyle style) {
    TimeLordsModel model;
    model.heading =
        QStringLiteral("At %1, age %2").arg(WhenText(stack.moment, style)).arg(stack.age);
    for (const timelords::LotReleasing& releasing : stack.releasing) {
        AddReleasing(releasing, style, model.inForce);
    }
    // The year and the month share one row layout, so they go through one loop; both pairs must
    // have the same type for the braced list to compile.
    for (const auto& [what, period] : {std::pair{"Profection year", stack.profection.year},
                                       std::pair{"Profection month", stack.profection.month}}) {
        model.inForce.push_back({QString::fromLatin1(what), SignAndLord(period.sign, period.lord),
                                 WhenText(period.begins, style), WhenText(period.ends, style),
                                 QString()});
    }
    const timelords::FirdariaPeriod& firdaria = stack.firdaria.period;
    model.inForce.push_back(
        {QStringLiteral("Firdaria period"), QString::fromUtf8(timelords::LordName(firdaria.lord)),
         WhenText(firdaria.begins, style), WhenText(firdaria.ends, style), QString()});
    // A firdaria period without sub-periods still gets its row, with empty dates and the reason in
    // the last cell, so the table keeps the same rows from one moment to the next.
    if (const auto& sub = stack.firdaria.subPeriod) {
        model.inForce.push_back({QStringLiteral("Firdaria sub-period"),
                                 QString::fromUtf8(timelords::LordName(sub->lord)),
                                 WhenText(sub->begins, style), WhenText(sub->ends, style),
                                 QString()});
    } else {
        model.inForce.push_back({QStringLiteral("Firdaria sub-period"), QStringLiteral("none"),
                                 QString(), QString(),
                                 QStringLiteral("the nodes' periods have none")});
    }
    for (const timelords::TimeLordChange& change : stack.next) {
        // The texts are matched to the row's members by position: the time, the subject, the ruler
        // for true, the ruler for false, and the marks. A swapped pair would still compile, so the
        // order needs care.
        model.next.push_back({WhenText(change.when, style), Text(timelords::ChangeSubject(change)),
                              Text(timelords::ChangeRuler(change, true)),
                              Text(timelords::ChangeRuler(change, false)),
                              Text(timelords::MarksWords(change.peak, change.loosing))});
    }
    return model;
}

// The heading and both sets of rows stay empty, so the message is all the model carries.
TimeLordsModel TimeLordsMessage(const QString& message) {
    TimeLordsModel model;
    model.message = message;
    return model;
}

}  // namespace kalvero::app
