/*
 * Keeps the birth place fields, the place search and the list of matches in step. Typing sends
 * queries to the PlaceSearchRunner, whose results come back through ShowMatches and fill the list;
 * choosing a row copies that place into the fields. The wiring relies on Qt sending textEdited for
 * the user's typing only, not for setText, so fields written by the program start no search.
 * placeOfFields_ remembers which name the coordinates and zone belong to, and is how a later edit
 * by hand gets marked.
 */
#include "app/place/birth_place_group.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <string>

#include "app/place/place_matches_list.h"
#include "app/place/place_search_runner.h"
#include "chart/chart_errors.h"
#include "chart/decimal_degrees_text.h"
#include "rtl/shortest_number_text.h"

namespace kalvero::app {

namespace {

QString MatchText(const chart::Place& place) {
    return QString::fromStdString(chart::PlaceLabel(place) + "  (" + place.zone + ")");
}

QString DegreesText(double degrees) {
    return QString::fromStdString(rtl::ShortestNumberText(degrees));
}

// Surrounding spaces are dropped before parsing.
double ReadDegrees(const QLineEdit& field, const char* what) {
    return chart::ParseDecimalDegrees(field.text().trimmed().toStdString(), what);
}

// Returns the control with its own type, so a widget can be created, named and assigned in one
// expression.
template <typename Control>
Control* Named(Control* control, const char* name, const QString& accessible, const QString& tip) {
    control->setObjectName(QString::fromLatin1(name));
    control->setAccessibleName(accessible);
    control->setToolTip(tip);
    return control;
}

}  // namespace

BirthPlaceGroup::BirthPlaceGroup(QWidget* parent)
    : QGroupBox(tr("Birth place"), parent), runner_(new PlaceSearchRunner(this)) {
    setObjectName(QStringLiteral("gbBirthPlace"));
    setAccessibleName(tr("Birth place"));
    // Must come before the connections below, as the field pointers are null until then.
    BuildFields();
    connect(EditPlaceSearch, &QLineEdit::textEdited, runner_, &PlaceSearchRunner::Request);
    connect(EditPlaceSearch, &QLineEdit::returnPressed, this,
            &BirthPlaceGroup::SearchReturnPressed);
    connect(runner_, &PlaceSearchRunner::finished, this, &BirthPlaceGroup::ShowMatches);
    // Activation covers a choice by keyboard, and the click covers platforms where activation
    // takes a double click.
    connect(ListPlaceMatches, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ChooseMatch(ListPlaceMatches->row(item)); });
    connect(ListPlaceMatches, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ChooseMatch(ListPlaceMatches->row(item)); });
    for (QLineEdit* field : {EditPlaceSearch, EditLatitude, EditLongitude, EditZone}) {
        connect(field, &QLineEdit::textEdited, this, &BirthPlaceGroup::fieldsEdited);
    }
    // A name the user types no longer belongs to the coordinates, so editing these afterwards must
    // not mark it.
    connect(EditPlaceSearch, &QLineEdit::textEdited, this, [this] { placeOfFields_.clear(); });
    for (QLineEdit* field : {EditLatitude, EditLongitude, EditZone}) {
        connect(field, &QLineEdit::textEdited, this, &BirthPlaceGroup::MarkPlaceNameEdited);
    }
    // Sent only when the user picks an item, so SetFold does not report an edit.
    connect(ComboFold, &QComboBox::activated, this, &BirthPlaceGroup::fieldsEdited);
    // ChoosePlace fills the fields with setText, which sends no textEdited, so the choice is
    // passed on as an edit here.
    connect(this, &BirthPlaceGroup::placeChosen, this, &BirthPlaceGroup::fieldsEdited);
}

void BirthPlaceGroup::BuildFields() {
    EditPlaceSearch = Named(new QLineEdit(this), "EditPlaceSearch", tr("Search birth place"),
                            tr("Type a place name; the matches appear below, most populous "
                               "first. Accents may be left out."));
    EditPlaceSearch->setPlaceholderText(tr("Search a place"));
    EditPlaceSearch->setMaxLength(200);
    matchesList_ = Named(new PlaceMatchesList(this), "ListPlaceMatches", tr("Matching places"),
                         tr("Click a place to fill in its latitude, longitude and zone"));
    // The same widget under two types: the group needs PlaceMatchesList for ShowTexts, while
    // others see a plain list.
    ListPlaceMatches = matchesList_;
    EditLatitude = Named(new QLineEdit(this), "EditLatitude", tr("Latitude"),
                         tr("Latitude in decimal degrees, north positive (51.5, -33.87)"));
    EditLongitude = Named(new QLineEdit(this), "EditLongitude", tr("Longitude"),
                          tr("Longitude in decimal degrees, east positive (-0.13, 151.21)"));
    EditZone = Named(new QLineEdit(this), "EditZone", tr("Time zone"),
                     tr("IANA time zone (Europe/Paris) with its history, or a fixed offset "
                        "(+05:30, -4, UT)"));
    ComboFold = Named(new QComboBox(this), "ComboFold", tr("Doubled local time"),
                      tr("When the clocks went back and the birth time occurred twice: which "
                         "reading to take"));
    // Each item carries its Fold value as data, and Fold() and SetFold() go by that data, so the
    // labels can be translated or reordered freely.
    ComboFold->addItem(tr("Ask"), static_cast<int>(chart::Fold::Refuse));
    ComboFold->addItem(tr("Earlier"), static_cast<int>(chart::Fold::Earlier));
    ComboFold->addItem(tr("Later"), static_cast<int>(chart::Fold::Later));

    auto* form = new QFormLayout();
    form->addRow(tr("Latitude"), EditLatitude);
    form->addRow(tr("Longitude"), EditLongitude);
    form->addRow(tr("Zone"), EditZone);
    form->addRow(tr("Doubled hour"), ComboFold);
    auto* column = new QVBoxLayout(this);
    column->addWidget(EditPlaceSearch);
    column->addWidget(ListPlaceMatches);
    column->addLayout(form);
}

QString BirthPlaceGroup::PlaceName() const {
    return EditPlaceSearch->text();
}
// Takes the name as the one the other fields belong to, so a later edit of those marks it. Code
// that puts a birth back should therefore set the name through here, not on the field itself.
void BirthPlaceGroup::SetPlaceName(const QString& name) {
    EditPlaceSearch->setText(name);
    placeOfFields_ = name;
}
QString BirthPlaceGroup::LatitudeText() const {
    return EditLatitude->text();
}
void BirthPlaceGroup::SetLatitudeText(const QString& text) {
    EditLatitude->setText(text);
}
QString BirthPlaceGroup::LongitudeText() const {
    return EditLongitude->text();
}
void BirthPlaceGroup::SetLongitudeText(const QString& text) {
    EditLongitude->setText(text);
}
QString BirthPlaceGroup::ZoneText() const {
    return EditZone->text();
}
void BirthPlaceGroup::SetZoneText(const QString& text) {
    EditZone->setText(text);
}

chart::Fold BirthPlaceGroup::Fold() const {
    return static_cast<chart::Fold>(ComboFold->currentData().toInt());
}
void BirthPlaceGroup::SetFold(chart::Fold fold) {
    ComboFold->setCurrentIndex(ComboFold->findData(static_cast<int>(fold)));
}

// A field of spaces only counts as empty. The number is parsed but not put through
// CheckCoordinates, which PlaceInput does.
std::optional<double> BirthPlaceGroup::LatitudeValue() const {
    if (EditLatitude->text().trimmed().isEmpty()) {
        return std::nullopt;
    }
    return ReadDegrees(*EditLatitude, "latitude");
}
std::optional<double> BirthPlaceGroup::LongitudeValue() const {
    if (EditLongitude->text().trimmed().isEmpty()) {
        return std::nullopt;
    }
    return ReadDegrees(*EditLongitude, "longitude");
}
void BirthPlaceGroup::SetCoordinates(std::optional<double> latitude,
                                     std::optional<double> longitude) {
    EditLatitude->setText(latitude ? DegreesText(*latitude) : QString());
    EditLongitude->setText(longitude ? DegreesText(*longitude) : QString());
}

bool BirthPlaceGroup::IsSearching() const {
    return runner_->IsBusy();
}

void BirthPlaceGroup::ChoosePlace(const chart::Place& place) {
    SetPlaceName(QString::fromStdString(chart::PlaceLabel(place)));
    EditLatitude->setText(DegreesText(place.latitude));
    EditLongitude->setText(DegreesText(place.longitude));
    EditZone->setText(QString::fromStdString(place.zone));
    // Sent last, so that a listener reading the fields finds the whole new place and not a mix
    // with the old one.
    emit placeChosen();
}

// The first failing check decides the message: latitude, longitude, their range, then the zone.
// With both an unreadable latitude and an empty zone, the user hears about the latitude.
chart::ChartInput BirthPlaceGroup::PlaceInput() const {
    chart::ChartInput input;
    input.placeName = EditPlaceSearch->text().trimmed().toStdString();
    input.latitude = ReadDegrees(*EditLatitude, "latitude");
    input.longitude = ReadDegrees(*EditLongitude, "longitude");
    chart::CheckCoordinates(input.latitude, input.longitude);
    input.zone = EditZone->text().trimmed().toStdString();
    if (input.zone.empty()) {
        throw chart::EUnknownZone("Enter the birth place's time zone");
    }
    input.fold = Fold();
    return input;
}

void BirthPlaceGroup::ShowMatches(const PlaceSearchResult& result) {
    // Row numbers in the list are indexes into matches_, so the two are replaced together and in
    // the same order.
    matches_ = result.places;
    QStringList texts;
    for (const chart::Place& place : matches_) {
        texts.append(MatchText(place));
    }
    matchesList_->ShowTexts(texts);
    // While the user is only typing, errors and empty results raise no message. After Return, a
    // result that arrives while the runner is still busy is shown but not chosen from; the request
    // stays open for a later result.
    if (!chooseFirstWhenFound_ || runner_->IsBusy()) {
        return;
    }
    // Cleared before acting, so one Return leads to at most one choice or message.
    chooseFirstWhenFound_ = false;
    if (!result.error.isEmpty()) {
        emit errorRaised(result.error);
    } else if (matches_.empty()) {
        emit errorRaised(QStringLiteral("No place matches '%1'").arg(result.query.trimmed()));
    } else {
        ChooseMatch(0);
    }
}

void BirthPlaceGroup::ChooseMatch(int row) {
    // Guards the index for a row that is negative or past the last match, as when an item is not
    // in the list.
    if (row < 0 || static_cast<std::size_t>(row) >= matches_.size()) {
        return;
    }
    ChoosePlace(matches_[static_cast<std::size_t>(row)]);
}

void BirthPlaceGroup::MarkPlaceNameEdited() {
    const QString name = EditPlaceSearch->text();
    // With "Paris" chosen, changing the latitude gives "Paris (edited)". The ending is checked
    // because a stored name that already has the mark can be put back, and would otherwise get a
    // second one.
    if (!placeOfFields_.isEmpty() && name == placeOfFields_ && !name.endsWith(EditedMark())) {
        EditPlaceSearch->setText(name + EditedMark());
    }
    // Forgetting the name makes further edits leave the text alone.
    placeOfFields_.clear();
}

QString BirthPlaceGroup::EditedMark() {
    return tr(" (edited)");
}

void BirthPlaceGroup::SearchReturnPressed() {
    // Set before the request, so that it is in place whenever the result arrives.
    chooseFirstWhenFound_ = true;
    runner_->RequestNow(EditPlaceSearch->text());
}

}  // namespace kalvero::app
