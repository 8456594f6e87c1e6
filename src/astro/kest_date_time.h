#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "astro/exceptions.h"
#include "astro/module_settings.h"

namespace kalvero::rtl {
class Clock;
}

namespace kalvero::astro {

// Twelve values indexed 1 to 12 (the ends of the twelve planetary hours). An index outside
// 1 to 12 throws std::out_of_range.
class TPlHrArray {
  public:
    double& operator[](int index) { return values_.at(Slot(index)); }
    const double& operator[](int index) const { return values_.at(Slot(index)); }

  private:
    static std::size_t Slot(int index) {
        return index >= 1 ? static_cast<std::size_t>(index - 1) : std::size_t{99};
    }
    std::array<double, 12> values_{};
};

class TKestDateTime;
struct SunTimes;
struct HourScale;

// An event handler, called with the component as sender.
using TNotifyEvent = std::function<void(TKestDateTime& sender)>;

// Tests that need to look at or prepare internal fields declare this class themselves.
class TKestDateTimeTestAccess;

// The astronomical date-time component: one moment (a Julian day in universal time), one
// place on the Earth and one position in the sky, with everything derived from them.
//
// Properties are GetX/SetX pairs. Setters validate and raise EDateOutOfRange,
// ELocationOutOfRange or ESiderealTOutOfRange before storing anything; the text readers
// (LocalDate, TimeLMT, Latitude, Longitude) raise nothing and set a flag instead.
class TKestDateTime {
  public:
    // The owned form: sets the process's time separator ':' and date separator '/', takes the
    // clock's reading once as the moment, and sets the default place and epoch.
    explicit TKestDateTime(const rtl::Clock& clock);
    // An unowned moment only: y-m-d plus the time of day read from `t`, no zone, no place.
    // Unreadable `t` raises rtl::EConvertError.
    TKestDateTime(std::int32_t y, std::int32_t m, std::int32_t d, const std::string& t);
    virtual ~TKestDateTime() = default;

    TKestDateTime(const TKestDateTime&) = default;
    TKestDateTime& operator=(const TKestDateTime&) = default;
    TKestDateTime(TKestDateTime&&) = default;
    TKestDateTime& operator=(TKestDateTime&&) = default;

    // ---- Events ------------------------------------------------------------------------
    virtual void DoChange();
    virtual void DoHandOver();
    const TNotifyEvent& GetOnChange() const { return fOnChange; }
    void SetOnChange(TNotifyEvent handler) { fOnChange = std::move(handler); }
    const TNotifyEvent& GetOnHandOver() const { return fOnHandOver; }
    void SetOnHandOver(TNotifyEvent handler) { fOnHandOver = std::move(handler); }

    // ---- Setting the moment from a calendar date ----------------------------------------
    // Local date and time text; unreadable text raises rtl::EConvertError, changing nothing.
    void SetLDateTime(std::int32_t y, std::int32_t m, std::int32_t d, const std::string& t);
    // Universal date and time text.
    void SetGDateTime(std::int32_t y, std::int32_t m, std::int32_t d, const std::string& t);

    // ---- Time properties -----------------------------------------------------------------
    std::string GetTimeLMT() const;
    void SetTimeLMT(const std::string& value);
    std::string GetTimeGMT() const;
    void SetTimeGMT(const std::string& value);
    double GetTimeGST() const { return fGST; }
    void SetTimeGST(double value);
    double GetTimeLST() const { return fLST; }
    void SetTimeLST(double value);
    double GetTimeGSTMeeus() const { return fGSTMeeus; }
    void SetTimeGSTMeeus(double) {}
    double GetTimeZone() const;
    // Hours, positive west. A value that is no number, or beyond 24 hours either way, raises
    // EDateOutOfRange and changes nothing.
    void SetTimeZone(double hours);
    bool GetDSTime() const { return fDSTime; }
    void SetDSTime(bool value);

    // ---- Date properties -----------------------------------------------------------------
    std::string GetLocalDate() const { return FLocalDate; }
    void SetLocalDate(const std::string& value);
    std::int32_t GetLocalDay() const { return fDay; }
    void SetLocalDay(std::int32_t value);
    std::int32_t GetLocalMonth() const { return fMonth; }
    void SetLocalMonth(std::int32_t value);
    std::int32_t GetLocalYear() const { return fYear; }
    void SetLocalYear(std::int32_t value);
    std::int32_t GetUTDay() const { return fUTDay; }
    void SetUTDay(std::int32_t value);
    std::int32_t GetUTMonth() const { return fUTMonth; }
    void SetUTMonth(std::int32_t value);
    std::int32_t GetUTYear() const { return fUTYear; }
    void SetUTYear(std::int32_t value);
    double GetJulianDate() const { return fJDTime; }
    // Any finite value whose calendar date can be derived; otherwise EDateOutOfRange.
    void SetJulianDate(double value);
    std::string GetDayOfWeek();
    std::int32_t GetStdEpoch() const { return fEpoch; }
    void SetStdEpoch(std::int32_t value);

    // ---- Public calendar arithmetic --------------------------------------------------------
    // Julian day of a local date with day fraction, under the held zone; changes nothing.
    double LMTDateToJD(std::int32_t Y, std::int32_t M, double D) const;
    // Day of the year.
    std::int32_t FindDayNumber(std::int32_t Yr, std::int32_t Mth, std::int32_t Dy) const;
    // Moves the moment by a number of days; EDateOutOfRange when the result has no date.
    void IncJulianDate(double Amount);
    void DecJulianDate(double Amount);

    // ---- Calendar helpers -----------------------------------------------------------------
    // Internal to the component's work; public so that tests and the sky computations can
    // reach them directly. A day that is no number raises EDateOutOfRange, changing nothing.
    void DateToJulian(std::int32_t Y, std::int32_t M, double D);
    void DoJulianCalendar(std::int32_t Y, std::int32_t M, double D);
    void DoGregorianCalendar(std::int32_t Y, std::int32_t M, double D);
    void EpochToJulian(std::int32_t Y, std::int32_t M, double D);
    void DoEpochJulian(std::int32_t Y, std::int32_t M, double D);
    void DoEpochGregorian(std::int32_t Y, std::int32_t M, double D);
    double FindTimePoint(std::int32_t Y, std::int32_t M, double D) const;
    void JulianToLDate();
    void JulianToGDate();
    void SerialDateTimeToJDTime();
    void FindDayOfWeek();
    bool LeapYear() const;
    bool LeapYear(std::int32_t Year) const;
    std::int32_t DaysInMonth() const;
    double GetJDEpoch() const { return fJDEpoch; }

    // ---- Place ---------------------------------------------------------------------------
    double GetDecimalLatitude();
    void SetDecimalLatitude(double) {}
    double GetDecimalLongitude();
    void SetDecimalLongitude(double) {}
    std::int32_t GetSecondsLongitude() const { return fSecondsLongitude; }
    void SetSecondsLongitude(std::int32_t value) { fSecondsLongitude = value; }
    double GetDirectionalLat() const { return FDirectionalLat; }
    void SetDirectionalLat(double value);
    double GetDirectionalLong();
    void SetDirectionalLong(double value);
    std::string GetLatitude() const;
    void SetLatitude(const std::string& value);
    std::string GetLongitude() const;
    void SetLongitude(const std::string& value);
    std::int32_t GetLatDeg() const { return fLatDeg; }
    void SetLatDeg(std::int32_t value);
    std::string GetLatDir() const { return fLatDir; }
    void SetLatDir(const std::string& value);
    std::int32_t GetLatMin() const { return fLatMin; }
    void SetLatMin(std::int32_t value);
    std::int32_t GetLatSec() const { return fLatSec; }
    void SetLatSec(std::int32_t value);
    std::int32_t GetLongDeg() const { return fLongDeg; }
    void SetLongDeg(std::int32_t value);
    std::string GetLongDir() const { return fLongDir; }
    void SetLongDir(const std::string& value);
    std::int32_t GetLongMin() const { return fLongMin; }
    void SetLongMin(std::int32_t value);
    std::int32_t GetLongSec() const { return fLongSec; }
    void SetLongSec(std::int32_t value);

    // Text readers of the place; they raise nothing and report through the flags.
    void StringToLatitude(const std::string& Latitude);
    void StringToLongitude(const std::string& Longitude);
    std::string LatitudeToString() const;
    std::string LongitudeToString() const;
    void GeoLatToDecDeg();
    void GeoLongToDecDeg();

    // Degrees, minutes and seconds.
    double DMStoDecimalDeg(std::int32_t D, std::int32_t M, std::int32_t S) const;
    // Sets XDegree, XMinute, XSecond; a value without an integer part in range (not finite,
    // or beyond the 32-bit range) raises ELocationOutOfRange and changes nothing.
    void DecimalDegToDMS(double Degrees);
    std::int32_t GetXDegree() const { return FXDegree; }
    void SetXDegree(std::int32_t value) { FXDegree = value; }
    std::int32_t GetXMinute() const { return FXMinute; }
    void SetXMinute(std::int32_t value) { FXMinute = value; }
    std::int32_t GetXSecond() const { return FXSecond; }
    void SetXSecond(std::int32_t value) { FXSecond = value; }

    // ---- Position in the sky --------------------------------------------------------------
    double GetEquRAsc() const { return fRA; }
    void SetEquRAsc(double value);
    double GetEquDecl() const { return fDecl; }
    void SetEquDecl(double value);
    double GetEclLat() const { return fEclLat; }
    void SetEclLat(double value);
    double GetEclLong() const;
    void SetEclLong(double value);
    double GetHorAltitude() const { return fAlt; }
    void SetHorAltitude(double value);
    double GetHorAzimuth() const { return fAzi; }
    void SetHorAzimuth(double value);
    double GetHourAngle() const { return fHrAng; }
    void SetHourAngle(double value);
    std::string GetStarRise() const;
    std::string GetStarSet() const;
    bool GetNoRiseSet() const { return FNoRiseSet; }
    void SetNoRiseSet(bool value) { FNoRiseSet = value; }
    bool GetConvertHorizon() const { return FConvertHorizon; }

    // ---- Results of the computation pipeline ---------------------------------------------
    double GetAscendant() const { return static_cast<double>(fASC); }
    void SetAscendant(double) {}
    double GetMidheaven() const { return static_cast<double>(fMC); }
    void SetMidheaven(double) {}
    double GetVertex() const { return static_cast<double>(fVX); }
    void SetVertex(double) {}
    double GetMeanObl() const { return fMeanObl; }
    void SetMeanObl(double value);
    double GetMeanRasc() const { return fMeanRasc; }
    void SetMeanRasc(double value);
    double GetTrueObl() const { return fTrueObl; }
    void SetTrueObl(double value);
    double GetTrueRasc() const { return fTrueRasc; }
    void SetTrueRasc(double value);
    double GetNutObl() const { return fNutObl; }
    void SetNutObl(double value);
    double GetNutLong() const { return fNutLong; }
    void SetNutLong(double value);
    double GetSunEclLong() const { return static_cast<double>(fSunPos); }
    std::string GetSunRiseTime() const;
    void SetSunRiseTime(const std::string&) {}
    std::string GetSunSetTime() const;
    void SetSunSetTime(const std::string&) {}
    std::string GetSunSetY() const;
    void SetSunSetY(const std::string&) {}
    std::string GetSunRiseT() const;
    void SetSunRiseT(const std::string&) {}
    std::string GetPlanetaryHr() const { return fExecutes; }
    void SetPlanetaryHr(const std::string&) {}
    std::string GetPHrBegins() const { return fHrBegins; }
    void SetPHrBegins(const std::string&) {}
    std::string GetPHrEnds() const { return fHrEnds; }
    void SetPHrEnds(const std::string&) {}
    std::string GetSectWatcher() const { return fGoesAbout; }
    void SetSectWatcher(const std::string&) {}
    void SetMinElapsed(std::int32_t) {}
    void SetMinRemain(std::int32_t) {}

    // ---- Flags ---------------------------------------------------------------------------
    bool GetLatException() const { return FLatException; }
    void SetLatException(bool value) { FLatException = value; }
    bool GetLongException() const { return FLongException; }
    void SetLongException(bool value) { FLongException = value; }
    bool GetDateException() const { return FDateException; }
    void SetDateException(bool value) { FDateException = value; }
    bool GetTimeException() const { return FTimeException; }
    void SetTimeException(bool value) { FTimeException = value; }
    bool GetShowTZMessages() const { return FShowTZMessages; }
    void SetShowTZMessages(bool value) { FShowTZMessages = value; }

    // ==== Sky computations ==================================================================
    // Time scales and sidereal time, coordinate transformations, the Sun, chart angles,
    // planetary hours and the computation pipeline. Defined in kest_date_time_time_scales.cpp,
    // kest_date_time_transforms.cpp, kest_date_time_sun.cpp, kest_date_time_chart_angles.cpp,
    // kest_date_time_planetary_hours.cpp and kest_date_time_sky.cpp (the pipeline); the
    // arithmetic itself lives in the pure functions of time_scales.h, transforms.h,
    // nutation_obliquity.h, sun.h, chart_angles.h and planetary_hours.h.

    // Local, universal and sidereal time: procedure forms work on the fields, function forms
    // take and return values.
    void LMTtoGMT();
    double LMTtoGMT(double LMT);
    void GMTtoLMT();
    double GMTtoLMT(double GMT);
    void GMTtoGST();
    double GMTtoGST(double GMT);
    void GSTtoGMT();
    double GSTtoGMT(double GST);
    void GSTtoLST();
    double GSTtoLST(double GST);
    void LSTtoGST();
    double LSTtoGST(double LST);
    void LMTtoLST();
    void FindGSTMeeus();

    // Coordinate transformations, obliquity, precession and nutation.
    void EquToEcl();
    void EclToEqu();
    void EquToHor(bool HrAngleFromRA);
    void EquToHor();
    void HorToEqu();
    void HrAngFromRA();
    void RAFromHrAng();
    double ObliquityOfEcliptic(std::int32_t Epoch);
    double GetObliquityEcliptic();
    void PrecessionCorr(std::int32_t NewEpoch);
    void FindMeanRascMeridian();
    void FindMeanOblEcliptic();
    void Nutation();
    void FindTrueRascMeridian();
    void FindTrueOblEcliptic();
    void SetConvertHorizon(bool value);

    // The Sun's position; rising and setting of the held position.
    void FindSunPositionLow();
    // A day that is no number raises EDateOutOfRange, changing nothing.
    double FindSunPositionLow(std::int32_t Yr, std::int32_t Mth, double Dy);
    double FindSunPositionLow(double JulianDate);
    void RiseAndSet();
    void SetRiseAndSetTimes(const std::string& Sunrise, const std::string& Sunset,
                            const std::string& SunriseT, const std::string& SunsetY);

    // Chart angles.
    double Rising(double theta, double phi, double epsilon) const;
    void FindChartAngles();

    // Planetary hours.
    void FindPlanetaryHour();
    void FindDayPlanetaryHour();
    void FindNightPlanetaryHour();
    void FindPlanetGoesAbout(bool Day);
    void FindPlanetGoesAboutBonatti(bool Day, std::string& Planet);
    void FindPlanetExecutes();
    void TimeElapsedRemaining(double HourBegins, double HourLength);
    std::int32_t GetMinElapsed() const;
    std::int32_t GetMinRemain() const;

    // The number of the current planetary hour, 1 to 12 within the day or the night (0 until
    // one is found), and whether the moment lies between sunrise and sunset.
    std::int32_t GetPlanetaryHourNumber() const { return fHour; }
    bool GetDiurnal() const { return FDiurnal; }

    // The computation pipeline.
    void CalculateAll();
    void SetAllEntered(bool value);
    bool GetAllEntered() const;

  private:
    // Greenwich sidereal time at 0 h of the held universal date, hours (overwrites fJDEpoch).
    long double SiderealTimeAtZeroHoursOfDate();
    // The Sun's times as handed over by the host.
    SunTimes HeldSunTimes() const;
    // Stores the ends of the twelve hours of a day or night, finds the hour holding the moment
    // (on that half's scale) and names its ruler.
    void TakeHourScale(const HourScale& scale);
    // The decimal latitude, refreshed from the latitude fields.
    double CurrentLatitude();

  public:
    // ==== End of sky computations ===========================================================

  private:
    friend class TKestDateTimeTestAccess;

    // Derives both calendar dates and times of day from `jd` under the held zone, local
    // first or universal first, and stores them with the moment only when both exist.
    void StoreMoment(double jd, bool localFirst);
    void CheckDayOfMonth(std::int32_t value, std::int32_t month) const;

    TPlHrArray PlHr;
    std::string FLocalDate;
    bool FDiurnal = false;
    double fDate = 0.0;
    double fLMT = 0.0;
    double fGMT = 0.0;
    double fGST = 0.0;
    double fLST = 0.0;
    std::int32_t fYear = 0;
    std::int32_t fMonth = 0;
    std::int32_t fDay = 0;
    std::int32_t fUTYear = 0;
    std::int32_t fUTMonth = 0;
    std::int32_t fUTDay = 0;
    std::int32_t fEpoch = 0;
    double fJDTime = 0.0;
    double fJDEpoch = 0.0;
    double fTimeZone = 0.0;
    double fGSTMeeus = 0.0;
    double fLSTr = 0.0;
    double fLSTs = 0.0;
    double fStarRise = 0.0;
    double fStarSet = 0.0;
    double fSunRise = 0.0;
    double fSunSet = 0.0;
    double fYSet = 0.0;
    double fTRise = 0.0;
    double fRA = 0.0;
    double fDecl = 0.0;
    double fAlt = 0.0;
    double fAzi = 0.0;
    double fEclLat = 0.0;
    double fEclLong = 0.0;
    double fHrAng = 0.0;
    std::int32_t fSecondsLongitude = 0;
    std::int32_t fLatDeg = 0;
    std::int32_t fLatMin = 0;
    std::int32_t fLatSec = 0;
    std::int32_t fLongDeg = 0;
    std::int32_t fLongMin = 0;
    std::int32_t fLongSec = 0;
    double fDecLat = 0.0;
    double fDecLong = 0.0;
    double fDirectionalLong = 0.0;
    std::string fLatDir;
    std::string fLongDir;
    std::string FLatitude;
    std::string FLongitude;
    std::string fDayOfWeek;
    std::string fGoesAbout;
    std::string fExecutes;
    std::string fHrBegins;
    std::string fHrEnds;
    std::int32_t fElapsed = 0;
    std::int32_t fRemain = 0;
    std::int32_t fHour = 0;
    long double fMC = 0.0L;
    long double fASC = 0.0L;
    long double fVX = 0.0L;
    long double fSunPos = 0.0L;
    bool fDSTime = false;
    bool fAllEntered = false;
    double fMeanObl = 0.0;
    double fMeanRasc = 0.0;
    double fTrueObl = 0.0;
    double fTrueRasc = 0.0;
    double fNutObl = 0.0;
    double fNutLong = 0.0;
    TNotifyEvent fOnChange;
    TNotifyEvent fOnHandOver;
    bool FLatException = false;
    bool FLongException = false;
    bool FDateException = false;
    bool FTimeException = false;
    bool FNoRiseSet = false;
    double FDirectionalLat = 0.0;
    bool FShowTZMessages = false;
    bool FConvertHorizon = false;
    std::int32_t FXMinute = 0;
    std::int32_t FXDegree = 0;
    std::int32_t FXSecond = 0;
};

}  // namespace kalvero::astro
