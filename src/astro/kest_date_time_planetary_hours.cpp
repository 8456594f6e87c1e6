// The planetary hour of the moment: the twelve hours of the day or night, the current hour,
// its beginning, end and minutes, the planet of the day and the ruler of the hour.
#include "astro/kest_date_time.h"
#include "astro/planetary_hours.h"
#include "rtl/time_text.h"

namespace kalvero::astro {

void TKestDateTime::FindPlanetaryHour() {
    const SunTimes sun{fSunRise, fSunSet, fYSet, fTRise};
    if (IsDaytime(sun, fLMT)) {
        FindPlanetGoesAbout(true);
        FDiurnal = true;
        FindDayPlanetaryHour();
    } else {
        FindPlanetGoesAbout(false);
        FDiurnal = false;
        FindNightPlanetaryHour();
    }
}

void TKestDateTime::FindDayPlanetaryHour() {
    const HourScale scale = DayHours({fSunRise, fSunSet, fYSet, fTRise}, fLMT);
    TakeHourScale(scale.ends, scale.begin, scale.length, scale.compared);
}

void TKestDateTime::FindNightPlanetaryHour() {
    const HourScale scale = NightHours({fSunRise, fSunSet, fYSet, fTRise}, fLMT);
    TakeHourScale(scale.ends, scale.begin, scale.length, scale.compared);
}

void TKestDateTime::TakeHourScale(const std::array<double, 12>& ends, double begin, double length,
                                  double moment) {
    HourScale scale;
    scale.ends = ends;
    scale.begin = begin;
    scale.length = length;
    scale.compared = moment;
    for (int i = 1; i <= kHoursPerHalfDay; ++i) {
        PlHr[i] = ends[static_cast<std::size_t>(i - 1)];
    }
    if (const auto found = FindHour(scale)) {
        fHour = found->hour;
        TimeElapsedRemaining(found->begin, length);
    }
    const std::string previousRuler = fExecutes;
    FindPlanetExecutes();
    if (fExecutes != previousRuler) {
        DoHandOver();
    }
}

void TKestDateTime::FindPlanetGoesAbout(bool Day) {
    const SunTimes sun{fSunRise, fSunSet, fYSet, fTRise};
    if (const auto planet = PlanetOfTheDay(fDayOfWeek, Day, fLMT, sun, GetHourSect())) {
        fGoesAbout = std::string(*planet);
    }
}

void TKestDateTime::FindPlanetGoesAboutBonatti(bool Day, std::string& Planet) {
    const SunTimes sun{fSunRise, fSunSet, fYSet, fTRise};
    Planet = std::string(FirstHourRuler(fDayOfWeek, Day, fLMT, sun));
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
