#pragma once

#include <QGroupBox>
#include <QString>
#include <optional>
#include <vector>

#include "chart/chart.h"
#include "chart/place.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace kalvero::app {

class PlaceMatchesList;
class PlaceSearchRunner;
struct PlaceSearchResult;

// The "Birth place" group: a search field whose matches appear beneath it as the user types
// (queried off the user-interface thread after a short pause), and the latitude, longitude and
// zone fields that a chosen match fills and the user may edit; and which reading of a doubled
// local time to take.
class BirthPlaceGroup : public QGroupBox {
    Q_OBJECT

  public:
    explicit BirthPlaceGroup(QWidget* parent = nullptr);

    // The fields, as text: for storing a birth and putting it back. The place name is the
    // search field's text (the chosen place's "name, region, country"). Once the user edits
    // the latitude, longitude or zone of a chosen or put-back place by hand, its name is
    // marked " (edited)", so that it no longer names a place the fields do not hold.
    QString PlaceName() const;
    void SetPlaceName(const QString& name);
    QString LatitudeText() const;
    void SetLatitudeText(const QString& text);
    QString LongitudeText() const;
    void SetLongitudeText(const QString& text);
    QString ZoneText() const;
    void SetZoneText(const QString& text);
    chart::Fold Fold() const;
    void SetFold(chart::Fold fold);
    // The latitude and longitude fields as signed decimal degrees; nothing for an empty field.
    // Throws ECoordinateOutOfRange for a field that holds no number.
    std::optional<double> LatitudeValue() const;
    std::optional<double> LongitudeValue() const;
    // Writes the degrees into the fields; nothing empties a field.
    void SetCoordinates(std::optional<double> latitude, std::optional<double> longitude);

    // Fills the fields from a place, as choosing a match does.
    void ChoosePlace(const chart::Place& place);

    // The place part of a chart's input read from the fields (latitude and longitude in signed
    // decimal degrees). Throws ECoordinateOutOfRange for a field that is no number or off the
    // globe, EUnknownZone for an empty zone.
    chart::ChartInput PlaceInput() const;

    // The matches the last query gave, in the order shown.
    const std::vector<chart::Place>& Matches() const { return matches_; }
    bool IsSearching() const;

    QLineEdit* EditPlaceSearch = nullptr;
    QListWidget* ListPlaceMatches = nullptr;
    QLineEdit* EditLatitude = nullptr;
    QLineEdit* EditLongitude = nullptr;
    QLineEdit* EditZone = nullptr;
    QComboBox* ComboFold = nullptr;

  signals:
    // A match was chosen and the fields filled.
    void placeChosen();
    // The user changed a field: typed in one, chose a match or another reading of a doubled
    // hour. Not sent when the fields are written by the program.
    void fieldsEdited();
    // A query the user asked for (Return in the search field) found nothing or failed.
    void errorRaised(const QString& message);

  private:
    void BuildFields();
    void ShowMatches(const PlaceSearchResult& result);
    void ChooseMatch(int row);
    void SearchReturnPressed();
    void MarkPlaceNameEdited();
    static QString EditedMark();

    PlaceSearchRunner* runner_ = nullptr;
    PlaceMatchesList* matchesList_ = nullptr;  // ListPlaceMatches
    // The place name that the latitude, longitude and zone belong to; empty once the user typed
    // a name of their own or edited those fields.
    QString placeOfFields_;
    std::vector<chart::Place> matches_;
    bool chooseFirstWhenFound_ = false;
};

}  // namespace kalvero::app
