/*
 * Casts a chart in one pass, each step feeding the next: the local time gives the Julian day, the
 * day and coordinates give the sky, the Sun's altitude gives the sect, and sect and longitudes
 * give the lots and their signs. Exceptions pass through, so no partly filled chart is returned.
 */
#include "chart/chart.h"

#include "chart/place.h"
#include "chart/zodiac_position.h"

namespace kalvero::chart {

Chart CastChart(const ChartInput& input, const Ephemeris& ephemeris) {
    // Checked before the longitude goes into the time conversion.
    CheckCoordinates(input.latitude, input.longitude);
    Chart chart;
    chart.place = input.placeName;
    chart.latitude = input.latitude;
    chart.longitude = input.longitude;
    chart.zone = input.zone;
    chart.time = ToUniversalTime(input.local, input.zone, input.longitude, input.fold);
    const SkyPositions sky =
        ephemeris.Positions(chart.time.julianDay, input.latitude, input.longitude);
    chart.ephemeris = sky.kind;
    chart.sun = sky.sun;
    chart.moon = sky.moon;
    chart.ascendant = sky.ascendant;
    chart.midheaven = sky.midheaven;
    chart.sect = SectFromSunAltitude(sky.sunAltitude);
    chart.lots = ComputeLots(sky.ascendant, sky.sun, sky.moon, chart.sect, input.reverseAtNight);
    chart.fortuneSign = SignOfLongitude(chart.lots.fortune);
    chart.spiritSign = SignOfLongitude(chart.lots.spirit);
    return chart;
}

}  // namespace kalvero::chart
