/*
 * Writes the status line for the periods in force and the wait until the next change.
 * PeriodsInForceText turns each active level into one part, adds a closing part built with
 * TimeUntil, and joins them behind the heading. Neither function keeps state, so the caller passes
 * the moment, the listing's end and the styles every time.
 */
#include "app/listing/status_line.h"

#include <QStringList>
#include <cmath>

#include "periods/chronocrator.h"
#include "periods/moment_text.h"
#include "periods/row_format.h"

namespace kalvero::app {

namespace {

QString DateOf(double julianDay, calendar::DateStyle style) {
    return QString::fromStdString(periods::StyledDateText(julianDay, style));
}

}  // namespace

QString TimeUntil(double days) {
    const auto count = [](double value, const char* one, const char* many) {
        const auto whole = static_cast<long long>(std::floor(value));
        return QStringLiteral("in %1 %2")
            .arg(whole)
            .arg(QString::fromLatin1(whole == 1 ? one : many));
    };
    // Units are tried from largest to smallest and the count is floored: 1.9 days reads "in 1
    // day", while 0.5 days fails this test and reads "in 12 hours". Zero or less falls through to
    // the last text.
    if (days >= 1.0) {
        return count(days, "day", "days");
    }
    if (days * 24.0 >= 1.0) {
        return count(days * 24.0, "hour", "hours");
    }
    if (days * 1440.0 >= 1.0) {
        return count(days * 1440.0, "minute", "minutes");
    }
    return QStringLiteral("in less than a minute");
}

QString PeriodsInForceText(const QString& heading, const periods::ActivePeriods& active,
                           double moment, double listingEnd, bool longSignNames,
                           calendar::DateStyle style) {
    const periods::TChronocrator engine;
    QStringList parts;
    for (std::size_t level = 0; level < active.levels.size(); ++level) {
        const periods::ActivePeriod& period = active.levels[level];
        const QString name =
            QString::fromStdString(periods::FormatSignNames(engine, period.sign, longSignNames));
        // Levels count from 0 here but from 1 in the text.
        if (level < 2) {
            parts.append(QStringLiteral("%1 (L%2, %3 to %4)")
                             .arg(name)
                             .arg(level + 1)
                             .arg(DateOf(period.begins, style), DateOf(period.ends, style)));
        } else {
            parts.append(QStringLiteral("%1 (L%2)").arg(name).arg(level + 1));
        }
    }
    // A change at or after the listing's end is the end itself, so the closing part is worded
    // differently.
    const bool lastChange = active.nextChange >= listingEnd;
    parts.append(
        (lastChange ? QStringLiteral("the listing ends ") : QStringLiteral("next change ")) +
        TimeUntil(active.nextChange - moment));
    return heading + QStringLiteral(": ") + parts.join(QStringLiteral(" \u00b7 "));
}

}  // namespace kalvero::app
