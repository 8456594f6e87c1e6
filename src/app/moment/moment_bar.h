#pragma once

#include <QGroupBox>
#include <optional>

#include "calendar/date_style.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalvero::rtl {
class Clock;
}

namespace kalvero::app {

// The "Moment" group: the date and time at which the lists show the periods in force
// (the date in the date style or as ISO 8601, the time as HH:MM on the 24-hour clock, on the
// lists' clock, astronomical years), a line naming that clock, a
// "Today" button that puts the present moment on that clock in, "Show" (or Enter in the field) to
// show that moment, and the choice of Fortune's sign that the peaks are counted from.
class MomentBar : public QGroupBox {
    Q_OBJECT

  public:
    explicit MomentBar(const rtl::Clock& clock, QWidget* parent = nullptr);

    // The clock the lists are written on: the birth's, `offsetSeconds` ahead of universal time;
    // nothing for the computer's own clock (a birth whose zone is not known).
    void SetListingClock(std::optional<double> offsetSeconds);

    // The date style the field reads and writes dates in (ISO 8601 dates are read in every
    // style); a moment in the field is written again in the new style.
    void SetDateStyle(calendar::DateStyle style);
    calendar::DateStyle DateStyle() const { return style_; }

    // Puts the present moment on the lists' clock into the field.
    void SetToNow();
    // Puts a moment (a local Julian day) into the field, to the minute.
    void SetMoment(double julianDay);
    // The field's moment as a local Julian day. Throws periods::EMomentText for text that is
    // not a moment and periods::EListingOutOfRange for a date the calendar does not have.
    double Moment() const;
    // A moment written as the field takes one, as a local Julian day; throws as Moment().
    double ReadMoment(const QString& text) const;
    // A local Julian day written as the field shows a moment, to the minute.
    QString MomentTextOf(double julianDay) const;
    // Whether the field holds the clock's present moment (to the minute).
    bool ShowsNow() const;
    // The present moment on the lists' clock as a local Julian day.
    double Now() const;

    // Fortune's sign as a sign index; nothing when it follows the starting sign.
    std::optional<int> FortuneSign() const;
    // How Fortune's sign was chosen, for the reports: "the starting sign", "chosen by hand",
    // "from the birth chart".
    QString FortuneSignOrigin() const;
    // A birth chart was cast: Fortune's sign follows the chart's. A sign the user chose stays
    // while the charts cast after it agree on Fortune's sign; a chart with another Fortune's
    // sign (another birth) takes over again.
    void TakeChartFortuneSign(int signIndex);
    // The chart was dropped (the birth's date, time or place changed): Fortune's sign that
    // followed it follows the starting sign again; a sign the user chose stays.
    void ChartDropped();
    // Another birth is put in the window: Fortune's sign follows the starting sign again until
    // a chart is cast or the user chooses one.
    void FollowStartingSign();

    QLineEdit* EditMoment = nullptr;
    QPushButton* btnMomentToday = nullptr;
    QPushButton* btnMomentShow = nullptr;
    QLabel* lblMomentClock = nullptr;
    QLabel* lblFortuneSign = nullptr;
    QComboBox* cbFortuneSign = nullptr;

  signals:
    // "Show" pressed or Enter given in the field.
    void momentChosen();
    // Another Fortune's sign chosen.
    void fortuneSignChanged();

  private:
    const rtl::Clock& clock_;
    calendar::DateStyle style_ = calendar::DateStyle::American;
    std::optional<double> listingClock_;   // the lists' clock, seconds ahead of universal time
    std::optional<int> chartFortuneSign_;  // Fortune's sign of the last chart cast
    bool followsChart_ = false;            // the choice shows that chart's sign
};

}  // namespace kalvero::app
