// Sky computations of the component: time scales and sidereal time, coordinate
// transformations, the Sun, chart angles, planetary hours and the computation pipeline.
#include "astro/kest_date_time.h"

namespace kalvero::astro {

void TKestDateTime::LMTtoGMT() {}
double TKestDateTime::LMTtoGMT(double) {
    return 0.0;
}
void TKestDateTime::GMTtoLMT() {}
double TKestDateTime::GMTtoLMT(double) {
    return 0.0;
}
void TKestDateTime::GMTtoGST() {}
double TKestDateTime::GMTtoGST(double) {
    return 0.0;
}
void TKestDateTime::GSTtoGMT() {}
double TKestDateTime::GSTtoGMT(double) {
    return 0.0;
}
void TKestDateTime::GSTtoLST() {}
double TKestDateTime::GSTtoLST(double) {
    return 0.0;
}
void TKestDateTime::LSTtoGST() {}
double TKestDateTime::LSTtoGST(double) {
    return 0.0;
}
void TKestDateTime::LMTtoLST() {}
void TKestDateTime::FindGSTMeeus() {}

void TKestDateTime::EquToEcl() {}
void TKestDateTime::EclToEqu() {}
void TKestDateTime::EquToHor(bool) {}
void TKestDateTime::EquToHor() {}
void TKestDateTime::HorToEqu() {}
void TKestDateTime::HrAngFromRA() {}
void TKestDateTime::RAFromHrAng() {}
double TKestDateTime::ObliquityOfEcliptic(std::int32_t) {
    return 0.0;
}
double TKestDateTime::GetObliquityEcliptic() {
    return 0.0;
}
void TKestDateTime::PrecessionCorr(std::int32_t) {}
void TKestDateTime::FindMeanRascMeridian() {}
void TKestDateTime::FindMeanOblEcliptic() {}
void TKestDateTime::Nutation() {}
void TKestDateTime::FindTrueRascMeridian() {}
void TKestDateTime::FindTrueOblEcliptic() {}
void TKestDateTime::SetConvertHorizon(bool) {}

void TKestDateTime::FindSunPositionLow() {}
double TKestDateTime::FindSunPositionLow(std::int32_t, std::int32_t, double) {
    return 0.0;
}
double TKestDateTime::FindSunPositionLow(double) {
    return 0.0;
}
void TKestDateTime::RiseAndSet() {}
void TKestDateTime::SetRiseAndSetTimes(const std::string&, const std::string&, const std::string&,
                                       const std::string&) {}

double TKestDateTime::Rising(double, double, double) const {
    return 0.0;
}
void TKestDateTime::FindChartAngles() {}

void TKestDateTime::FindPlanetaryHour() {}
void TKestDateTime::FindDayPlanetaryHour() {}
void TKestDateTime::FindNightPlanetaryHour() {}
void TKestDateTime::FindPlanetGoesAbout(bool) {}
void TKestDateTime::FindPlanetGoesAboutBonatti(bool, std::string&) {}
void TKestDateTime::FindPlanetExecutes() {}
void TKestDateTime::TimeElapsedRemaining(double, double) {}
std::int32_t TKestDateTime::GetMinElapsed() const {
    return 0;
}
std::int32_t TKestDateTime::GetMinRemain() const {
    return 0;
}

void TKestDateTime::CalculateAll() {}
void TKestDateTime::SetAllEntered(bool) {}
bool TKestDateTime::GetAllEntered() const {
    return false;
}

}  // namespace kalvero::astro
