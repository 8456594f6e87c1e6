/*
 * Loads one fixed moment, place and set of flags into a component, purely by calling its setters
 * in three groups that run one after the other. Nothing is read back or checked here, so the
 * constants have to agree among themselves.
 */
#include "app/entry/stored_component_values.h"

#include "astro/kest_date_time.h"

namespace kalvero::app {

namespace {

void ApplyStoredMoment(astro::TKestDateTime& component) {
    component.SetTimeLMT("7:33:46 AM");
    component.SetTimeGMT("7:33:46 AM");
    component.SetLocalDate("2/24/2016");
    component.SetLocalDay(24);
    component.SetLocalMonth(2);
    component.SetLocalYear(2016);
    component.SetUTDay(24);
    component.SetUTMonth(2);
    component.SetUTYear(2016);
    component.SetStdEpoch(2000);
    // Agrees with the date and time above: 2457442.5 is 24 February 2016 at 0h, and the remaining
    // 0.31512369 of a day is 7:33:46.
    component.SetJulianDate(2457442.81512369);
    component.SetDSTime(false);
    component.SetNoRiseSet(false);
}

void ApplyStoredPlace(astro::TKestDateTime& component) {
    // The same latitude as the parts below: 43 + 27/60 + 19/3600 = 43.45528.
    component.SetDecimalLatitude(43.4552777777778);
    component.SetDecimalLongitude(76.5108333333333);
    // 76 x 3600 + 30 x 60 + 39 = 275439. The decimal longitude above has no sign, while the
    // directional one below is negative for west.
    component.SetSecondsLongitude(275439);
    component.SetDirectionalLong(-76.5108333333333);
    component.SetLatitude("43N27 19");
    component.SetLongitude("76W30 39");
    component.SetLatDeg(43);
    component.SetLatDir("N");
    component.SetLatMin(27);
    component.SetLatSec(19);
    component.SetLongDeg(76);
    component.SetLongDir("W");
    component.SetLongMin(30);
    component.SetLongSec(39);
    // 90 minus the latitude: 90 - 43.45528 = 46.54472.
    component.SetHorAltitude(46.5447222222222);
    component.SetHorAzimuth(180);
}

void ApplyStoredResultsAndFlags(astro::TKestDateTime& component) {
    component.SetSunRiseTime("12:00:00 AM");
    component.SetSunSetTime("12:00:00 AM");
    component.SetSunSetY("12:00:00 AM");
    component.SetSunRiseT("12:00:00 AM");
    component.SetMinElapsed(0);
    component.SetMinRemain(0);
    component.SetAllEntered(false);
    component.SetConvertHorizon(false);
    component.SetLatException(false);
    component.SetLongException(false);
    component.SetDateException(false);
    component.SetTimeException(false);
    component.SetShowTZMessages(false);
    component.SetXDegree(0);
    component.SetXMinute(0);
    component.SetXSecond(0);
}

}  // namespace

void ApplyStoredComponentValues(astro::TKestDateTime& component) {
    ApplyStoredMoment(component);
    ApplyStoredPlace(component);
    ApplyStoredResultsAndFlags(component);
}

}  // namespace kalvero::app
