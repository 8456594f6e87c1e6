/*
 * Lays out a form of read-only labels above a push button and fills the labels from a finished
 * chart. Nothing is calculated here: a click on the button leaves as castRequested, and a result
 * comes in through ShowChart. The universal time, the date style and the has-chart flag are kept
 * between calls, so that a change of style can write the date again without a new chart. Clear
 * puts the dashes back and drops the flag.
 */
#include "app/place/chart_box.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "chart/zodiac_position.h"
#include "chart/zone_offset_text.h"

namespace kalvero::app {

namespace {

QString Position(double longitude) {
    return QString::fromStdString(chart::SignPositionText(longitude));
}

}  // namespace

ChartBox::ChartBox(QWidget* parent) : QGroupBox(tr("Chart"), parent) {
    setObjectName(QStringLiteral("gbChart"));
    setAccessibleName(tr("Chart"));
    auto* form = new QFormLayout();
    // Adds one form row and returns its label for the matching member. The caption serves as both
    // the visible row title and the accessible name; the object name stays untranslated, so a
    // lookup by it works in every language. The dash is the same text Clear writes.
    const auto addValue = [&](const char* name, const QString& caption, const QString& tip) {
        auto* value = new QLabel(QStringLiteral("\u2014"), this);
        value->setObjectName(QString::fromLatin1(name));
        value->setAccessibleName(caption);
        value->setToolTip(tip);
        // A long zone name wraps rather than widening the birth panel.
        value->setWordWrap(true);
        form->addRow(caption, value);
        return value;
    };
    lblUniversalTime = addValue("lblUniversalTime", tr("Universal time"),
                                tr("The universal time the birth clock named"));
    lblZone = addValue("lblZone", tr("Zone"),
                       tr("The zone, the clock's name at the birth and its offset from "
                          "universal time (LMT: the mean time of the birth place)"));
    lblSun = addValue("lblSun", tr("Sun"), tr("The Sun's apparent tropical longitude"));
    lblMoon = addValue("lblMoon", tr("Moon"), tr("The Moon's apparent tropical longitude"));
    lblAscendant = addValue("lblAscendant", tr("Ascendant"), tr("The rising degree"));
    lblMidheaven = addValue("lblMidheaven", tr("Midheaven"), tr("The culminating degree"));
    lblSect = addValue("lblSect", tr("Sect"),
                       tr("Day when the Sun's centre is above the horizon, else night"));
    lblFortune = addValue("lblFortune", tr("Fortune"),
                          tr("Lot of Fortune: by day Ascendant + Moon - Sun, by night "
                             "Ascendant + Sun - Moon"));
    lblSpirit = addValue("lblSpirit", tr("Spirit"),
                         tr("Lot of Spirit: by day Ascendant + Sun - Moon, by night "
                            "Ascendant + Moon - Sun"));
    btnCastChart = new QPushButton(tr("Cast Chart"), this);
    btnCastChart->setObjectName(QStringLiteral("btnCastChart"));
    btnCastChart->setAccessibleName(tr("Cast Chart"));
    btnCastChart->setToolTip(tr("Cast the chart of the birth date and time at the birth place"));
    // Keeps Enter from pressing this button when the box stands in a dialog, where push buttons
    // are auto-default otherwise.
    btnCastChart->setAutoDefault(false);
    connect(btnCastChart, &QPushButton::clicked, this, &ChartBox::castRequested);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(btnCastChart);
}

void ChartBox::ShowChart(const chart::Chart& c) {
    // Stored first, because ShowUniversalTime reads universal_ and not the chart passed in.
    universal_ = c.time.universal;
    ShowUniversalTime();
    // A zone "Europe/Paris" with the abbreviation "CET" gives "Europe/Paris, CET " followed by the
    // offset text.
    lblZone->setText(QString::fromStdString(c.zone + ", " + c.time.zoneAbbreviation + " " +
                                            chart::OffsetText(c.time.zoneOffsetSeconds)));
    lblSun->setText(Position(c.sun));
    lblMoon->setText(Position(c.moon));
    lblAscendant->setText(Position(c.ascendant));
    lblMidheaven->setText(Position(c.midheaven));
    lblSect->setText(c.sect == chart::Sect::Day ? tr("Day") : tr("Night"));
    lblFortune->setText(Position(c.lots.fortune));
    lblSpirit->setText(Position(c.lots.spirit));
    if (!hasChart_) {
        // The values become selectable once there are values; making the empty labels
        // selectable would cost the window's start-up a text control each.
        for (QLabel* value : {lblUniversalTime, lblZone, lblSun, lblMoon, lblAscendant,
                              lblMidheaven, lblSect, lblFortune, lblSpirit}) {
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        }
    }
    // Set only after the test above, which needs the old value to recognise a first chart. Clear
    // resets it, so the next chart sets the selection flags again, which changes nothing.
    hasChart_ = true;
}

// The style is kept even with no chart, and the next ShowChart uses it. Without the test, the dash
// would be overwritten by a time that belongs to no chart.
void ChartBox::SetDateStyle(calendar::DateStyle style) {
    style_ = style;
    if (hasChart_) {
        ShowUniversalTime();
    }
}

// The date in the style and the time to the minute on the 24-hour clock, as every time beside
// the lists.
void ChartBox::ShowUniversalTime() {
    const chart::CivilDateTime& at = universal_;
    // Hour and minute are padded with zeros to two digits: hour 9 and minute 5 end the text with
    // "09:05 UT".
    lblUniversalTime->setText(
        QStringLiteral("%1 %2:%3 UT")
            .arg(QString::fromStdString(calendar::FormatDate(at.year, at.month, at.day, style_)))
            .arg(at.hour, 2, 10, QChar('0'))
            .arg(at.minute, 2, 10, QChar('0')));
}

// universal_ keeps its old value, but the lowered flag stops SetDateStyle from showing it.
void ChartBox::Clear() {
    for (QLabel* value : {lblUniversalTime, lblZone, lblSun, lblMoon, lblAscendant, lblMidheaven,
                          lblSect, lblFortune, lblSpirit}) {
        value->setText(QStringLiteral("\u2014"));
    }
    hasChart_ = false;
}

}  // namespace kalvero::app
