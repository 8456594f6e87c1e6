// The chart angles of the moment and place: Midheaven, Ascendant and Vertex.
#include "astro/chart_angles.h"
#include "astro/kest_date_time.h"

namespace kalvero::astro {

double TKestDateTime::Rising(double theta, double phi, double epsilon) const {
    return RisingLongitude(theta, phi, epsilon);
}

void TKestDateTime::FindChartAngles() {
    const ChartAngles angles = ChartAnglesOf(fTrueRasc, CurrentLatitude(), fTrueObl);
    fMC = angles.midheaven;
    fASC = angles.ascendant;
    fVX = angles.vertex;
}

}  // namespace kalvero::astro
