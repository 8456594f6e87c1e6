// The planetary hour of the moment: the twelve hours of the day or night, the current hour,
// its beginning, end and minutes, the planet of the day and the ruler of the hour.
#include "astro/kest_date_time.h"
#include "astro/planetary_hours.h"
#include "rtl/time_text.h"

namespace kalvero::astro {

// The braces fill SunTimes by position, so this order must stay in step with the order of its
// members.
SunTimes TKestDateTime::HeldSunTimes() const {
    return {fSunRise, fSunSet, fYSet, fTRise};
}

// The weekday, the local time and the four Sun times must be current before this call. FDiurnal
// has to be set before the hour scale is taken, because FindPlanetExecutes reads it further down.
void TKestDateTime::FindPlanetaryHour() {
    const bool daytime = IsDaytime(HeldSunTimes(), fLMT);
    FindPlanetGoesAbout(daytime);
    FDiurnal = daytime;
    if (daytime) {
        FindDayPlanetaryHour();
    } else {
        FindNightPlanetaryHour();
    }
}

void TKestDateTime::FindDayPlanetaryHour() {
    TakeHourScale(DayHours(HeldSunTimes(), fLMT));
}

void TKestDateTime::FindNightPlanetaryHour() {
    TakeHourScale(NightHours(HeldSunTimes(), fLMT));
}

void TKestDateTime::TakeHourScale(const HourScale& scale) {
    for (int i = 1; i <= kHoursPerHalfDay; ++i) {
        // PlHr counts hours from 1 and the scale from 0, so PlHr[1] receives ends[0], the end of
        // the first hour.
        PlHr[i] = scale.ends[static_cast<std::size_t>(i - 1)];
    }
    // If no hour of the scale is found, fHour and the elapsed and remaining times keep their
    // previous values.
    if (const auto found = FindHour(scale)) {
        fHour = found->hour;
        TimeElapsedRemaining(found->begin, scale.length);
    }
    const std::string previousRuler = fExecutes;
    FindPlanetExecutes();
    // The hand-over is announced only when the ruler's name differs from the one before, so
    // repeated calls within one hour stay silent. It comes last, when the hour fields are already
    // updated.
    if (fExecutes != previousRuler) {
        DoHandOver();
    }
}

void TKestDateTime::FindPlanetGoesAbout(bool Day) {
    if (const auto planet = PlanetOfTheDay(fDayOfWeek, Day, fLMT, HeldSunTimes(), GetHourSect())) {
        fGoesAbout = std::string(*planet);
    }
}

// Takes no hour sect, unlike FindPlanetGoesAbout. FindPlanetExecutes counts the hours from this
// ruler, so that setting does not enter into fExecutes.
void TKestDateTime::FindPlanetGoesAboutBonatti(bool Day, std::string& Planet) {
    Planet = std::string(FirstHourRuler(fDayOfWeek, Day, fLMT, HeldSunTimes()));
}

void TKestDateTime::FindPlanetExecutes() {
    std::string firstHour;
    FindPlanetGoesAboutBonatti(FDiurnal, firstHour);
    if (const auto ruler = HourRuler(firstHour, fHour)) {
        fExecutes = std::string(*ruler);
    }
}

void TKestDateTime::TimeElapsedRemaining(double HourBegins, double HourLength) {
    const HourSpan span = ElapsedAndRemaining(HourBegins, HourLength, fLMT);
    fElapsed = span.elapsed;
    fRemain = span.remaining;
    fHrBegins = rtl::TimeToStr(span.begins);
    fHrEnds = rtl::TimeToStr(span.ends);
}

std::int32_t TKestDateTime::GetMinElapsed() const {
    return CorrectedMinutesElapsed(fElapsed);
}

std::int32_t TKestDateTime::GetMinRemain() const {
    return CorrectedMinutesRemaining(fRemain);
}

}  // namespace kalvero::astro
