/*
 * Builds the moment group and converts between the field's text and local Julian days. The text,
 * the listing clock and the date style together decide what the field means: Now() uses the clock,
 * MomentTextOf and ReadMoment use the style, and Moment() combines them. A second piece of state
 * tracks whether Fortune's sign comes from the last chart, from the user or from the starting
 * sign. The signals tell the owner that something was chosen; the bar itself marks no lists.
 */
#include "app/moment/moment_bar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "chart/birth_clock.h"
#include "periods/moment_text.h"
#include "rtl/clock.h"

namespace kalvero::app {

namespace {

const std::array<const char*, 12> kSignNames = {"Aries",       "Taurus",    "Gemini",   "Cancer",
                                                "Leo",         "Virgo",     "Libra",    "Scorpio",
                                                "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

}  // namespace

MomentBar::MomentBar(const rtl::Clock& clock, QWidget* parent)
    : QGroupBox(QStringLiteral("Moment"), parent), clock_(clock) {
    setObjectName(QStringLiteral("gbMoment"));
    EditMoment = new QLineEdit(this);
    EditMoment->setObjectName(QStringLiteral("EditMoment"));
    EditMoment->setAccessibleName(QStringLiteral("Moment"));
    btnMomentToday = new QPushButton(QStringLiteral("Today"), this);
    btnMomentToday->setObjectName(QStringLiteral("btnMomentToday"));
    // In a dialog an auto-default button can be pressed by Enter, which here belongs to the field.
    btnMomentToday->setAutoDefault(false);
    btnMomentToday->setToolTip(
        QStringLiteral("Put the present date and time on the lists' clock into the field"));
    btnMomentShow = new QPushButton(QStringLiteral("Show"), this);
    btnMomentShow->setObjectName(QStringLiteral("btnMomentShow"));
    btnMomentShow->setAutoDefault(false);
    btnMomentShow->setToolTip(QStringLiteral("Show the periods in force at the moment"));
    lblMomentClock = new QLabel(this);
    lblMomentClock->setObjectName(QStringLiteral("lblMomentClock"));
    lblMomentClock->setToolTip(QStringLiteral(
        "The clock the listing's dates and times are written on, and the moment is read on: the "
        "birth zone's offset at the birth, or this computer's clock when the zone is not known"));
    lblFortuneSign = new QLabel(QStringLiteral("Fortune's sign"), this);
    cbFortuneSign = new QComboBox(this);
    cbFortuneSign->setObjectName(QStringLiteral("cbFortuneSign"));
    cbFortuneSign->setAccessibleName(QStringLiteral("Fortune's sign"));
    cbFortuneSign->setToolTip(QStringLiteral(
        "The sign the peaks are counted from: its 10th sign is a major peak, the 1st and 7th "
        "moderate peaks, the 4th a minor one. Casting the birth chart sets it to the chart's "
        "Fortune sign; choose another to count from it instead"));
    // This entry takes index 0, so each sign sits one place after its sign index: Aries, sign 0,
    // is entry 1.
    cbFortuneSign->addItem(QStringLiteral("The starting sign"));
    for (const char* name : kSignNames) {
        cbFortuneSign->addItem(QString::fromLatin1(name));
    }
    lblFortuneSign->setBuddy(cbFortuneSign);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->addWidget(EditMoment, 0, 0);
    grid->addWidget(btnMomentToday, 0, 1);
    grid->addWidget(btnMomentShow, 0, 2);
    grid->addWidget(lblMomentClock, 1, 0, 1, 3);
    grid->addWidget(lblFortuneSign, 2, 0, Qt::AlignRight);
    grid->addWidget(cbFortuneSign, 2, 1, 1, 2);
    grid->setColumnStretch(0, 1);

    connect(btnMomentToday, &QPushButton::clicked, this, [this] {
        SetToNow();
        emit momentChosen();
    });
    connect(btnMomentShow, &QPushButton::clicked, this, &MomentBar::momentChosen);
    connect(EditMoment, &QLineEdit::returnPressed, this, &MomentBar::momentChosen);
    connect(cbFortuneSign, &QComboBox::currentIndexChanged, this, &MomentBar::fortuneSignChanged);
    // currentIndexChanged also fires when code sets the index, but activated fires only on a
    // user's pick, so only that pick ends following the chart.
    connect(cbFortuneSign, &QComboBox::activated, this, [this] { followsChart_ = false; });
    // The clock and style are set before SetToNow, which writes its text with both.
    SetListingClock(std::nullopt);
    SetDateStyle(style_);
    SetToNow();
}

void MomentBar::SetDateStyle(calendar::DateStyle style) {
    std::optional<double> shown;
    try {
        // The text must be read before style_ changes, since ReadMoment parses with style_; read
        // afterwards, a day and month could change places.
        shown = ReadMoment(EditMoment->text());
    } catch (const std::exception&) {
        // a field that holds no moment keeps its text
    }
    style_ = style;
    const QString order = QString::fromLatin1(calendar::ShortDateFormat(style)).toUpper();
    EditMoment->setPlaceholderText(order + QStringLiteral(" HH:MM"));
    EditMoment->setToolTip(
        QStringLiteral("The date and time at which the lists show the periods in force, as %1 "
                       "HH:MM (24-hour clock; the date alone for midnight; or YYYY-MM-DD HH:MM) "
                       "on the clock the lists are written on; press Enter or Show")
            .arg(order));
    if (shown) {
        EditMoment->setText(MomentTextOf(*shown));
    }
}

void MomentBar::SetListingClock(std::optional<double> offsetSeconds) {
    listingClock_ = offsetSeconds;
    lblMomentClock->setText(
        offsetSeconds ? QStringLiteral("on the birth's clock, %1")
                            .arg(QString::fromStdString(chart::ClockOffsetLabel(*offsetSeconds)))
                      : QStringLiteral("on this computer's clock"));
}

double MomentBar::Now() const {
    // Without the birth's clock, the computer's local serial is read as it stands.
    return listingClock_ ? chart::JulianDayOnClock(clock_.UniversalNow(), *listingClock_)
                         : chart::JulianDayOnClock(clock_.Now(), 0.0);
}

void MomentBar::SetToNow() {
    EditMoment->setText(MomentTextOf(Now()));
}

void MomentBar::SetMoment(double julianDay) {
    EditMoment->setText(MomentTextOf(julianDay));
}

QString MomentBar::MomentTextOf(double julianDay) const {
    return QString::fromStdString(periods::StyledMomentText(julianDay, style_));
}

double MomentBar::ReadMoment(const QString& text) const {
    const QByteArray bytes = text.trimmed().toUtf8();
    return periods::MomentJulianDay(
        periods::ParseStyledMomentText(std::string_view(bytes.constData(), bytes.size()), style_));
}

double MomentBar::Moment() const {
    // While the field shows the present minute the clock is read instead of the text: at 12:00:30
    // a field showing 12:00 gives the time with its 30 seconds.
    if (ShowsNow()) {
        return Now();  // to the millisecond, not only the minute the field shows
    }
    return ReadMoment(EditMoment->text());
}

bool MomentBar::ShowsNow() const {
    // The comparison is of text, so the answer turns false by itself once the clock reaches the
    // next minute.
    return EditMoment->text().trimmed() == MomentTextOf(Now());
}

std::optional<int> MomentBar::FortuneSign() const {
    const int index = cbFortuneSign->currentIndex();
    // Covers both the first entry and Qt's -1 for no current entry. Entry 3 gives sign index 2,
    // Gemini.
    if (index <= 0) {
        return std::nullopt;
    }
    return index - 1;
}

QString MomentBar::FortuneSignOrigin() const {
    // Asked first because FortuneSign() also holds a sign while the chart is followed.
    if (followsChart_) {
        return QStringLiteral("from the birth chart");
    }
    return FortuneSign() ? QStringLiteral("chosen by hand") : QStringLiteral("the starting sign");
}

void MomentBar::TakeChartFortuneSign(int signIndex) {
    if (signIndex < 0 || signIndex >= static_cast<int>(kSignNames.size())) {
        return;
    }
    // Say a chart gave sign 6 and the user then picked Leo: another chart with 6 leaves Leo, but
    // one with 7 goes on and selects entry 8, Scorpio.
    if (!followsChart_ && chartFortuneSign_ == signIndex) {
        return;  // the user's own choice over this chart stays
    }
    chartFortuneSign_ = signIndex;
    followsChart_ = true;
    // The state is updated first because setCurrentIndex emits fortuneSignChanged at once when the
    // entry changes, and a listener may ask for the origin.
    cbFortuneSign->setCurrentIndex(signIndex + 1);
}

void MomentBar::ChartDropped() {
    // For a sign chosen by hand chartFortuneSign_ is kept too, so casting again with the same
    // Fortune's sign does not replace the choice.
    if (followsChart_) {
        FollowStartingSign();
    }
}

void MomentBar::FollowStartingSign() {
    // Forgetting the last chart's sign lets the next chart take over even if its Fortune's sign is
    // the same.
    chartFortuneSign_.reset();
    followsChart_ = false;
    cbFortuneSign->setCurrentIndex(0);
}

}  // namespace kalvero::app
