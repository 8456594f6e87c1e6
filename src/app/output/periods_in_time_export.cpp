// The whole listing exported as CSV, JSON or iCalendar through the report library.
#include <QAction>
#include <QMenu>
#include <filesystem>

#include "app/document/birth_document.h"
#include "app/entry/start_from_choice.h"
#include "app/listing/listing_marks.h"
#include "app/moment/listing_window.h"
#include "app/moment/moment_bar.h"
#include "app/moment/periods_in_time.h"
#include "app/output/periods_report.h"
#include "app/output/report_choices.h"
#include "chart/lot_names.h"
#include "periods/active_periods.h"
#include "reports/atomic_file.h"
#include "reports/empty_report.h"

namespace kalvero::app {

namespace {

// Drops the fraction to fit a whole-second time: 12:00:05.9 becomes 12:00:05.
std::chrono::sys_seconds SystemStamp() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

}  // namespace

// Builds the submenu with one action per format and the levels check. The menu belongs to the
// window and the actions to the menu, so the pointers kept here don't own them. It must run before
// ExportListing, which reads the check and the stamp clock.
void PeriodsInTime::BuildListingExport() {
    // Sets the default clock, so a SetStampClock call made before this one would be overwritten.
    stampClock_ = SystemStamp;
    exportListing_ = new QMenu(QStringLiteral("Export &Listing"), &form_.Window());
    exportListing_->setObjectName(QStringLiteral("ExportListingMenu"));
    exportListing_->setToolTipsVisible(true);
    struct Entry {
        ListingFormat format;
        const char* name;
        const char* text;
        const char* tip;
    };
    const Entry entries[] = {
        {ListingFormat::Csv, "actExportCsv", "&CSV\u2026",
         "Save every period of the listing as a CSV table, with its angle from Fortune, peak and "
         "loosing"},
        {ListingFormat::Json, "actExportJson", "&JSON\u2026",
         "Save every period of the listing as JSON, with its angle from Fortune, peak and "
         "loosing"},
        {ListingFormat::Calendar, "actExportCalendar", "&iCalendar\u2026",
         "Save an all-day calendar event for the start of every period, to import into a "
         "calendar application"},
    };
    for (const Entry& entry : entries) {
        auto* action = new QAction(QString::fromUtf8(entry.text), exportListing_);
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setToolTip(QString::fromUtf8(entry.tip));
        // Copied because the lambda runs long after the entries array and the loop's reference are
        // gone.
        const ListingFormat format = entry.format;
        connect(action, &QAction::triggered, this,
                [this, format] { form_.RunCommand([this, format] { ExportListing(format); }); });
        exportListing_->addAction(action);
        // The format's numeric value is the index here and in exportListingAction, so the values
        // must stay within 0 to 2, the array's three slots.
        exportFormats_[static_cast<std::size_t>(format)] = action;
    }
    exportListing_->addSeparator();
    allLevels_ = new QAction(QStringLiteral("Levels 3 and 4 Too"), exportListing_);
    allLevels_->setObjectName(QStringLiteral("actExportAllLevels"));
    allLevels_->setCheckable(true);
    allLevels_->setToolTip(
        QStringLiteral("On: after each row of the general list, its level 3 and 4 periods "
                       "(levels 1-4). Off: the general and sub-periods only (levels 1-2)"));
    exportListing_->addAction(allLevels_);
}

void PeriodsInTime::SetStampClock(std::function<std::chrono::sys_seconds()> clock) {
    // ExportListing calls this without a check, so an empty function would make the export throw
    // std::bad_function_call.
    stampClock_ = std::move(clock);
}

// Gathers the request, asks for a span where one is needed, makes the text, asks for the file and
// writes last. Until that final step nothing on disk has changed, so a cancel or an exception on
// the way leaves no file behind. Exceptions pass to the caller, which for the menu actions is the
// window's RunCommand.
void PeriodsInTime::ExportListing(ListingFormat format) {
    if (!HasListing()) {
        throw EEmptyReport(reports::kNothingListed);
    }
    const periods::GeneralList& listing = form_.Document().Listing();
    ListingExportRequest request;
    request.format = format;
    request.allLevels = allLevels_->isChecked();
    request.fortuneSign = PeakCountingSignOf(listing, FortuneSignIndex());
    request.ruleSet = form_.Document().RuleSetName();
    request.stamp = stampClock_();
    request.birth = ExportBirth();
    // Only a calendar of all four levels is limited to a span. CSV, JSON and a calendar of levels
    // 1 and 2 leave it empty and cover the whole listing.
    if (format == ListingFormat::Calendar && request.allLevels) {
        request.span = CalendarSpan();
        // An empty span means the user cancelled, so the export ends quietly; a missing sub-period
        // throws instead.
        if (!request.span) {
            return;
        }
    }
    // The second row of the listing serves as the name; with fewer than two rows the name is
    // empty.
    const std::string name = listing.rows.size() > 1 ? listing.rows[1] : std::string();
    // Made before the question, so that a listing a file cannot hold is refused first.
    const std::string text = ListingExportText(listing, name, listingStyle_, request);
    const QString path = AskForFile(QStringLiteral("Export Listing"), ListingFileFilter(format),
                                    QStringLiteral("periods"), ListingFileSuffix(format));
    if (path.isEmpty()) {
        return;
    }
    reports::WriteFileAtomically(std::filesystem::path(path.toStdString()), text);
}

// Copies the place, coordinates and zone from the document's birth record; the clock offset comes
// from the document itself. The starting point is filled in only when the document has a start
// lot, and is otherwise left at its default.
reports::ReportBirth PeriodsInTime::ExportBirth() const {
    const BirthDocument& document = form_.Document();
    const store::BirthRecord& listed = document.Birth();
    reports::ReportBirth birth;
    birth.place = listed.place;
    birth.latitude = listed.latitude;
    birth.longitude = listed.longitude;
    birth.zone = listed.zone;
    birth.utcOffsetSeconds = document.BirthClockOffset();
    if (const std::optional<chart::Lot> lot = document.StartLot()) {
        birth.startFrom = std::string(chart::LotKey(*lot));
    }
    return birth;
}

std::optional<reports::ReportSpan> PeriodsInTime::CalendarSpan() const {
    const std::optional<std::size_t> opened = form_.Document().OpenedPeriod();
    const periods::GeneralList& listing = form_.Document().Listing();
    // An index past the end counts as nothing opened: with 12 periods, index 11 is accepted and 12
    // is refused.
    if (!opened || *opened >= listing.periods.size()) {
        throw std::runtime_error(
            "A calendar of levels 3 and 4 covers a span, the opened sub-period unless you choose "
            "another: open a sub-period first (double-click its row), or turn off \"Levels 3 and "
            "4 Too\" for a calendar of the general and sub-periods");
    }
    // Runs from the opened period's own Julian day to the end the period core computes for it.
    const reports::ReportSpan subPeriod{listing.periods[*opened].julianDay,
                                        periods::SubPeriodEnd(listing, *opened)};
    // The dialog works on texts, so both ends are formatted by the moment bar, which also reads
    // the answer back below.
    const SpanTexts proposed{momentBar_->MomentTextOf(subPeriod.from),
                             momentBar_->MomentTextOf(subPeriod.to)};
    const std::optional<SpanTexts> chosen = choices_->CalendarSpan(proposed);
    if (!chosen) {
        return std::nullopt;
    }
    // The proposal as it stands keeps the sub-period's own seconds.
    if (*chosen == proposed) {
        return subPeriod;
    }
    // Once either text differs, both ends are read back from text, so even an untouched end is
    // only as exact as its text.
    return reports::ReportSpan{momentBar_->ReadMoment(chosen->from),
                               momentBar_->ReadMoment(chosen->to)};
}

}  // namespace kalvero::app
